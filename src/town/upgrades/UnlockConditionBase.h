#pragma once

namespace engine {
struct XmlElement;
}

/// Something that must hold before a feature opens, read from an element of a settings document.
class UnlockConditionBase {
public:
    virtual ~UnlockConditionBase() = default;

    virtual bool IsFullfilled() const = 0;
    /// False, with the reason logged, when the element does not describe the condition.
    virtual bool ReadXml(const engine::XmlElement& subtree) = 0;
};
