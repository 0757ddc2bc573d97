#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/ui/Canvas.h"
#include "ui/containers/UIObject.h"

/// Keeps one element `T`, a `UIObject<TOrigin>`, for each item of data, under a key that a subclass derives from the
/// item. Register a subclass with `ENGINE_TYPE(Kind, Component)` and call `DescribeContainer` from its `Describe`.
template <class T, class TOrigin>
class UIContainer : public Component {
public:
    using Elements = engine::OrderedMap<std::string, Ref<T>>;

    virtual int Count() const { return static_cast<int>(_elements.size()); }
    virtual bool IsEmpty() const { return _elements.empty(); }
    virtual bool Contains(const TOrigin& origin) const { return _elements.contains(GetKey(origin)); }
    /// Throws for an item that has no element.
    virtual Ref<T> GetByOrigin(const TOrigin& origin) const { return _elements.at(GetKey(origin)); }
    virtual const Elements& GetAllItems() const { return _elements; }
    virtual std::string GetKey(const TOrigin& origin) const = 0;
    virtual typename Elements::value_type FirstOrDefault() const
    {
        return IsEmpty() ? typename Elements::value_type() : *_elements.begin();
    }

    virtual void Init(const std::vector<TOrigin>& origins)
    {
        for (const TOrigin& origin : origins)
            Add(origin);
    }

    /// Throws for an item whose key is taken.
    virtual Ref<T> Add(const TOrigin& origin)
    {
        const Ref<T> element = GetInstance(origin);
        element->Owner()->SetActive(true);
        element->Owner()->SetParent(elementsRoot, engine::Keep::Local);
        element->Owner()->SetAsLastSibling();
        element->SetOrigin(origin);
        AddToElemens(GetKey(origin), element);
        return element;
    }

    virtual void AddToElemens(const std::string& originKey, Ref<T> element)
    {
        if (_elements.contains(originKey))
            throw engine::Error("{} holds \"{}\" already", Name(), originKey);
        _elements[originKey] = element;
    }

    virtual void Remove(Ref<T> element)
    {
        if (!element)
            return;
        _elements.erase(GetKey(element->Origin()));
        DestroyInstance(element);
    }

    virtual void Remove(const TOrigin& origin) { Remove(GetByOrigin(origin)); }

    virtual void Clear()
    {
        DestroyAllInstances();
        _elements.clear();
    }

    /// Forgets the elements and leaves them as they are.
    virtual void OnlyClear() { _elements.clear(); }

    virtual Ref<T> GetInstance(const TOrigin&) { return engine::Instantiate(elementTemplate); }
    virtual void DestroyInstance(Ref<T> element) { engine::Destroy(element->Owner()); }

    /// Destroys all children of the container's own object.
    virtual void DestroyAllInstances()
    {
        for (const Ref<SceneObject>& child : Owner()->Children()) {
            child->SetActive(false);
            engine::Destroy(child);
        }
        _elements.clear();
    }

    void Foreach(const std::function<void(Ref<T>)>& action) const
    {
        for (const auto& [key, element] : Elements(_elements))
            action(element);
    }

    void RebuildCanvas()
    {
        if (!canvas)
            return;
        canvas->SetEnabled(false);
        canvas->SetEnabled(true);
    }

    Ref<T> elementTemplate;
    Ref<SceneObject> elementsRoot;
    Ref<engine::Canvas> canvas;

protected:
    template <class Kind>
    static void DescribeContainer(TypeBuilder<Kind>& type)
    {
        type.Field("elementTemplate", &UIContainer::elementTemplate, engine::FieldUse::Required)
            .Field("elementsRoot", &UIContainer::elementsRoot, engine::FieldUse::Required)
            .Field("canvas", &UIContainer::canvas);
    }

    Elements _elements;
};
