#pragma once

#include "core/Basics.h"

namespace engine {
class Sprite;
}

namespace Match3Engine {

/// The icon, name and description of each goal id. A feature keeps its rows in a table of its own in `folder`.
class TaskDataBase : public engine::Resource {
public:
    struct TaskData {
        static void Describe(TypeBuilder<TaskData>& type);

        std::string name;
        int id = 0;
        std::string localizationKey;
        Asset<engine::Sprite> icon;
        float nearWinValue = 0;
        std::string taskDesc;
    };

    static void Describe(TypeBuilder<TaskDataBase>& type);

    /// Takes in the rows of the tables in `folder`.
    void OnAfterRead();

    // An id without a row gives nothing.
    std::string GetNameByID(int id) const;
    std::string GetLocalizationKeyByID(int id) const;
    Asset<engine::Sprite> GetIconByID(int id) const;
    std::string GetDescByID(int id, int count) const;
    /// For an id without a row, the general value.
    float GetNearWinValueByID(int id) const;

    float generalNearWinValue = 3;
    std::vector<TaskData> taskDatas;

private:
    const TaskData* Find(int id) const;

    std::string folder;
};

} // namespace Match3Engine
