#pragma once

#include "core/pools/ObjectsPool.h"
#include "ui/containers/UIContainer.h"
#include <ranges>

/// A container that hides the elements it no longer needs, and uses them again.
template <class T, class TOrigin>
class UIContainerWithPool : public UIContainer<T, TOrigin> {
public:
    using UIContainer<T, TOrigin>::Init;
    /// Makes the pool, once.
    virtual void Init()
    {
        if (!std::exchange(initialized, true))
            m_elementsPool = ObjectsPool<T>(this->elementTemplate, poolContainer);
    }

    Ref<T> GetInstance(const TOrigin&) override
    {
        if (!initialized)
            Init();
        const Ref<T> element = m_elementsPool.Pop();
        element->Owner()->SetActive(true);
        return element;
    }

    void DestroyInstance(Ref<T> element) override
    {
        // Making the pool later would forget the element.
        if (!initialized)
            UIContainerWithPool::Init();
        element->Owner()->SetActive(false);
        m_elementsPool.Push(element);
    }

    /// Takes back the elements that are shown, also while their window is closed.
    void DestroyAllInstances() override
    {
        this->OnlyClear();
        const auto elements = this->elementsRoot->template GetComponentsInChildren<T>(engine::Inactive::Include);
        for (const Ref<T>& element : std::views::reverse(elements))
            if (element->Owner()->IsActiveSelf())
                DestroyInstance(element);
    }

    /// Where new elements are made; optional.
    Ref<SceneObject> poolContainer;

protected:
    template <class Kind>
    static void DescribeContainer(TypeBuilder<Kind>& type)
    {
        UIContainer<T, TOrigin>::DescribeContainer(type);
        type.Field("poolContainer", &UIContainerWithPool::poolContainer);
    }

    ObjectsPool<T> m_elementsPool;
    bool initialized = false;
};
