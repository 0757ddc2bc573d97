#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// A settings asset that changes one aspect of how a text looks.
class TextStyleBase : public engine::Resource {
public:
    virtual void ApplyStyle(engine::Text& text) = 0;
};
