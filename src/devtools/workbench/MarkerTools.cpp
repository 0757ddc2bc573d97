/*
 * Copies positions between two sets of objects paired by index, either between children at the
 * start or between two lists on request.
 */
#include "devtools/workbench/MarkerTools.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(ChangeLevelsStarTools, Component);
ENGINE_TYPE(LevelItemPosCopy, Component);

void ChangeLevelsStarTools::Describe(TypeBuilder<ChangeLevelsStarTools>& type)
{
    ENGINE_REQUIRED(type, LevelRootCopy, LevelRootNew);
}

void ChangeLevelsStarTools::OnStart()
{
    // With 5 and 3 children, the first three are placed and the others stay where they are.
    for (int i = 0; i < std::min(LevelRootCopy->ChildCount(), LevelRootNew->ChildCount()); ++i)
        LevelRootNew->Child(i)->SetLocalPosition(LevelRootCopy->Child(i)->LocalPosition());
}

void LevelItemPosCopy::Describe(TypeBuilder<LevelItemPosCopy>& type)
{
    ENGINE_FIELDS(type, listCopySource, listCopyCurrent);
    ENGINE_METHODS(type, CopyPos);
}

void LevelItemPosCopy::CopyPos()
{
    // Lists of unequal length are refused outright, so no partial copy is made.
    if (listCopySource.size() != listCopyCurrent.size())
        return engine::Log("数量不一致，无法拷贝");
    // World positions allow the paired objects to have different parents.
    for (size_t i = 0; i < listCopySource.size(); ++i)
        listCopyCurrent[i]->SetWorldPosition(listCopySource[i]->WorldPosition());
}
