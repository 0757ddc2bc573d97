#pragma once

#include "core/Basics.h"

/// Enlarges a backdrop made for 9:16 until it covers a screen of other proportions.
class TextureScreentObject : public Component {
public:
    void OnCreate() override;
};

/// Gives a backdrop its picture's size, or a set one, before enlarging it.
class TextureScreentAdapter : public TextureScreentObject {
public:
    static void Describe(TypeBuilder<TextureScreentAdapter>& type);

    void OnCreate() override;

private:
    bool enableSetSize = false;
    Vec2 setSize{0};
};

/// Marks a backdrop that is left as it is.
class TextureScreentAdapter2 : public Component {};
class TextureScreentAdapter3 : public Component {};
