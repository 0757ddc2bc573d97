#include "match3/board/cells/SlotGenerator.h"

#include "engine/reflect/Describe.h"
#include "match3/board/cells/Slot.h"
#include "match3/board/cells/SlotForChip.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/FieldAssistant.h"
#include "match3/level/FieldTPLAssistant.h"
#include "match3/refill/ChipSet.h"
#include "match3/refill/DodController.h"
#include "match3/session/SessionAssistant.h"

namespace Match3Engine {
namespace {

/// Takes the next id that the board template has lined up for a column.
std::optional<int> TakePreset(int column)
{
    if (!FieldTPLAssistant::main)
        return std::nullopt;
    std::vector<chipsInRow>& columns = FieldTPLAssistant::main->chipsInFuePresetTplRowLists;
    if (column >= std::ssize(columns) || columns[column].chipid.empty())
        return std::nullopt;
    std::vector<int>& queue = columns[column].chipid;
    const int id = queue.front();
    queue.erase(queue.begin());
    return id;
}

} // namespace

ENGINE_TYPE(SlotGenerator, Component);

void SlotGenerator::OnCreate()
{
    for (int color = ChipType::ChipRed; color <= ChipType::ChipPurple; ++color)
        if (ChipSet::HasChip(color))
            AddChip(color, static_cast<int>(ChipSet::GetSimpleChipWeight(color)));
    slot = GetComponent<Slot>();
    slotForChip = GetComponent<SlotForChip>();
    FieldAssistant::main->allSlotGenerators.emplace_back(this);
}

void SlotGenerator::OnDestroy()
{
    if (FieldAssistant::main)
        std::erase(FieldAssistant::main->allSlotGenerators, Ref(this));
}

int SlotGenerator::GetRandomChipId()
{
    std::optional<int> extra = ExtraChipEnabled ? DrawExtraChip() : std::nullopt;
    if (!extra)
        extra = ChipSet::DrawExtraChip();
    return extra ? *extra : GetRandomSimpleChipId();
}

int SlotGenerator::GetRandomSimpleChipId()
{
    return DrawFromDropList();
}

void SlotGenerator::UpdateCalledByDod()
{
    if (!SessionAssistant::main->CanIGravityWithoutMatching())
        return;
    if (!isAuto && slot->y != FieldAssistant::Height() - 1)
        return engine::Destroy(this);
    if (slot->GetChip() || slot->GetBlock() || slot->waitChip || (GenerateManual && GenerateManual(this)))
        return;
    if (LastChipGenerated) {
        const Vec3 offset = LastChipGenerated->WorldPosition() - WorldPosition();
        if (offset.y > 0 && glm::length(offset) > DodController::Instance()->DistanceToLastChip)
            return;
    }
    const Vec3 above = WorldPosition() + Vec3(0, 1, 0);
    const std::optional<int> preset = SessionAssistant::main->enableUserMoveRound ? TakePreset(slot->x) : std::nullopt;
    LastChipGenerated = preset ? FieldAssistant::main->GetNewTplChip(slot->x, slot->y, above, *preset)
                               : FieldAssistant::main->GetNewRandomChip(slot->x, slot->y, above);
    OnChipGenerated.Raise(LastChipGenerated, this);
}

/// An earlier chip of the same pass may have been the last of its kind that the level wants.
int SlotGenerator::StillAllowed(int chipID) const
{
    if (chipID < ColorCount || ChipSet::ContainExtraChip(chipID))
        return chipID;
    if (!ContainExtraChip(chipID)) {
        engine::Log("GenerateChip 掉落列表不再含有该 id =  {0}", chipID);
        chipID = ChipSet::GetRandomSimpleChipId();
    }
    if (!ExtraChipEnabled) {
        engine::Log("GenerateChip 掉落列表不再含有该 id =  {0} , NonMatchableMiniLogic 下达指令关闭", chipID);
        chipID = ChipSet::GetRandomSimpleChipId();
    }
    return chipID;
}

void SlotGenerator::GenerateChip(const VirtualChip& simulateChip, int chipID)
{
    const Position start = simulateChip.pathStartPosition;
    const std::optional<int> preset = DodController::Instance()->usingTPL ? TakePreset(start.x) : std::nullopt;
    const Ref<Chip> chip =
        FieldAssistant::main->GetNewTplChip(start.x, start.y, FieldAssistant::main->PositionByXY(start.x, start.y),
                                            preset ? *preset : StillAllowed(chipID), true);
    LastChipGenerated = chip;
    chip->birthPoint = simulateChip.birthPoint;
    chip->onboard = false;
    // A chip without separate art must stay active, or it could not walk.
    if (chip->artRoot != chip->Owner())
        chip->artRoot->SetActive(false);
    OnChipGenerated.Raise(chip, this);
    chip->Move(simulateChip.path);
}

} // namespace Match3Engine
