// Tools that copy positions from one set of level markers to another.
#pragma once

#include "core/Basics.h"

/// When it starts, places the children of one object like those of another.
class ChangeLevelsStarTools : public Component {
public:
    static void Describe(TypeBuilder<ChangeLevelsStarTools>& type);

    void OnStart() override;

private:
    Ref<SceneObject> LevelRootCopy, LevelRootNew;
};

/// Moves the objects of one list onto those of another.
class LevelItemPosCopy : public Component {
public:
    static void Describe(TypeBuilder<LevelItemPosCopy>& type);

    void CopyPos();

private:
    std::vector<Ref<SceneObject>> listCopySource, listCopyCurrent;
};
