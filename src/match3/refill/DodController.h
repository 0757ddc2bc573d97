#pragma once

#include "core/Basics.h"
#include "core/MonoSingleton.h"
#include "match3/refill/ECPUtils.h"
#include "match3/refill/VirtualChip.h"

#include <deque>
#include <map>

namespace Match3Engine {

class CollectLevelLogic;
class FieldScan;
class Slot;
class SlotGenerator;

/// What the next refill aims at. "Auto" solutions match by themselves, "manual" ones need a swap.
ENGINE_ENUM(DDAType, NoMatchs, LessAutoSolution, LessManualSolution, MoreAutoSolutions, MoreManualSolutions, Random);
enum class DDAECPType { ECP, NOECP, RANDOM };

/// Refills the board. It plays the whole fall on a virtual copy, colours the new chips so that they help a player who
/// is behind and hold back one who is ahead, and hands the paths to the real chips. It also points at the cell where
/// one blow of the spoon would win.
class DodController : public MonoSingleton<DodController> {
public:
    /// The source of the drop lists.
    enum class DodType { None, DefaultFromdrbXML, NPPModel, LocalTest };
    using CollectingTaskType = DodType;
    /// By the player's step modulo 5, the weight of each colour.
    using DropLists = std::map<int, std::vector<float>>;

    struct ChipsetListItem {
        int colorid = 0;
        int weight = 0;
    };

    /// The streak bookkeeping's length of a losing streak and its bounds of the compensation P.
    static constexpr int NforLosing = 3;
    static constexpr float P1 = 10;
    static constexpr float P2 = 60;

    static constexpr int DropListCount = 5;

    // Preparing a level, in the order of the calls.
    void InitRoundPhaseDropList();
    void Reset() {}
    void ResetDDA();
    void SetMailboxLevel();
    void InitEcpsAndMoves();

    void DroplistManager();
    void DroplistSwitcher(DodType dodType, int level, int count);
    void SetLevelDiff();
    void SetBombRate();
    void SetDDA(DDAType _dDAType) { dDAType = _dDAType; }
    float MovesConpensation() const;
    DDAECPType DecisionTreesMaking(const Field& copyOfMasterField);

    // The virtual copy and the cell maps.
    int column() const;
    int row() const;
    void InitVirtualChipsInCopyField();
    void UpdateSlotExistMapNPassableSlotMap();
    void UpdateEmptyChipSlotMap();
    void SetEmptyChipMapFilled(int x, int y) { emptyChipSlotMap(x, y) = false; }
    void UpdateVirtualChipsInCopyField();
    /// `getType` is 0 for a chip on the board, 1 for one still above it, 2 for either.
    VirtualChip* GetVirtualChipInCopyField(int cx, int cy, int getType = 2);
    VirtualChip* GetOriginalSimulateChip(int cx, int cy);
    bool IsSimulateCompleted();
    bool CheckXY(int x, int y) const;
    std::string SlotMapToString() const;
    std::string VirtualChipsInCopyFieldToString() const;

    bool NeedFallMap() const;
    /// One whole refill pass.
    void FallMap();
    /// Lets every generator make a chip directly, without the simulation.
    Routine UpdateSlotGravity(bool autoUpdate);
    void ChipGenerationHandler(Ref<Chip> /*generatedChip*/, Ref<SlotGenerator> /*sg*/) {}

    // The occasions on which the winning blow is looked for.
    void OnTaskUpdate(Ref<CollectLevelLogic> logic);
    void OnMovesUpdate();
    void OnMatch3BoosterUsed();

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    Ref<CollectLevelLogic> collectLogic;
    /// A board template is loaded, whose preset colours the generators use first.
    bool usingTPL = false;
    /// A generator that works directly waits until its last chip is this near.
    float DistanceToLastChip = 0.3f;

    /// List c holds what starts in column c.
    std::array<std::deque<VirtualChip>, Constants::MaxFieldWidth> VirtualChipsInCopyField;
    Grid<bool> slotExistMap;
    /// No cell, but chips pass through.
    Grid<bool> passableSlotMap;
    /// An empty cell that nothing above can supply.
    Grid<bool> emptyChipSlotMap;

    DropLists currentDropLists;
    /// List 0 holds the colour weights as the level file gives them.
    DropLists defaultLevelDropLists;
    /// The player's compensation: the higher, the more half of the colours outweigh the others.
    float currentP = 20;
    int LevelDiff = 0;
    DDAType dDAType = DDAType::LessManualSolution;
    /// How long a cascade the player's last action allows.
    int DetaultMaxChain = 9;
    /// The weights of line (two kinds), fish, square and rainbow shapes when helping.
    std::array<float, 5> bombRate{};
    bool dropBomb = false;
    /// The weights of helping by ready matches and by moves.
    std::array<float, 2> ddaWeight{};

    /// The moves at the start of the level.
    float TotalMoves = 0;
    int MovesLimits = 0;
    /// The moves left, and the moves made, when the winning blow was first pointed out.
    int MovesLeftMax = 0;
    int HammerToWinMovesCount = 0;

private:
    /// One way of colouring the new chips, with the matches that lie ready and those that a swap would make.
    struct Attempt {
        Grid<int> chips;
        /// The special shapes that the colouring has built, by kind.
        std::array<int, 5> bombSoluions{};
        std::vector<Field::VirtualSolution> autoList;
        /// The match of each swap, whose cells are counted but not listed.
        std::vector<Field::VirtualSolution> manualList;
    };
    using Attempts = std::vector<Attempt>;
    /// A chip that a generator will make, in the order in which the attempts colour them.
    struct NewChip {
        const VirtualChip* chip = nullptr;
        /// Looked up once for all the attempts of a pass, which make and destroy nothing.
        SlotGenerator* generator = nullptr;
        int list = 0;
        int index = 0;
    };
    using Choice = std::optional<size_t>;

    DropLists getNPPDodDropList();
    DropLists getDropListFromdrbXML(int count) const;
    DropLists getDefaultLevelConfigureDropList(int /*count*/) const { return {}; }
    void CalculateHigerLowerRate(float& _HigherRateNum, float& _LowerRateNum);
    void InitNPPCDR();
    void InitCDRNone();

    /// Development aids, in debug mode only.
    void HandleDebugKeysBeforeMaps();
    void HandleDebugKeysAfterMaps();

    /// False when the fall has not settled after the most sweeps allowed; the pass then leaves the board alone.
    bool SimulateFall();
    void ResetGenerator();
    bool MultiPullingChipsLoop();
    bool FillCell(Position position);
    bool HasDiagonalSupply(const Slot& slot, Side side);
    bool TryGenerateChip(const std::vector<Position>& reversedpaths, Position genPos);
    VirtualChip* GetNewVirtualChip(const std::vector<Position>& reversePaths, const SlotGenerator& generator);
    bool TryGetChipFromTopSlot(Position position, bool& needGotoFlag);
    bool TryGetChipFromPortalInSlot(Position position);
    bool PullingChipsFromSideColumnTop(Position position, Side side);
    bool TryGetChipFromTopLeft(Position position) { return TryGetChipFromDiagonal(position, Side::Left); }
    bool TryGetChipFromTopRightSlot(Position position) { return TryGetChipFromDiagonal(position, Side::Right); }
    bool TryGetChipFromDiagonal(Position position, Side side);
    bool IsBottomSlotIsStable(Position position);
    void Pull(VirtualChip& chip, const std::vector<Position>& reversedPath);
    /// Keep `virtualChipEnds` up to date with a chip's end position.
    void IndexEnd(VirtualChip& chip);
    void UnindexEnd(const VirtualChip& chip);

    /// Returns the number of attempts to make.
    int DecidePass(const Field& copy);
    Field CreateVirtualFieldFilledWithViatualChipsInCopyField(const Field& copyField) const;
    std::vector<NewChip> NewChips() const;
    /// Colours the new chips on `field`, which holds the board after the fall.
    /// `scan` knows the cells of `field`; `moves` is room for the swaps that it finds.
    Attempt MakeAttempt(Field& field, const std::vector<NewChip>& newChips, int attempt, FieldScan& scan,
                        std::vector<Field::VirtualMove>& moves);
    int ColorNewChip(Field& field, const NewChip& chip, int attempt, int& preset);
    int ColorForBomb(Field& field, Position at, int& preset);
    Choice Choose(const Attempts& attempts);
    Choice ChooseLessManual(const Attempts& attempts);
    Choice ChooseLessAuto(const Attempts& attempts);
    Choice ChooseMoreAuto(const Attempts& attempts);
    Choice ChooseMoreManual(const Attempts& attempts);
    void SetHelpBudget();
    void SetBombCaps();
    int RepetitionPenalty(const Field::VirtualSolution& solution) const;
    void RememberAutoMatch(const Attempt& attempt);
    void HandOver(const Grid<int>& chosen);

    void HammerToWinCheck();
    void FindKeyChipForSimpleChip(int id);
    Routine FindKeyChipForPebbles(int id);
    void FindKeySlotForTreasureMapCollect();
    void FindKeySlotForLampCollect();
    void FindKeySlotForGrassCollect();
    void TriggerHammerNow();
    void TriggerHammerEmoteOnSlot(Ref<Slot> slot);
    Routine TriggerHammerEmoteOnChip(Ref<Chip> chip);
    bool ClearHammerEmoteOnField(Ref<Slot> slot);

    int levelLoaded = 0;
    DodType dodTypeLoaded = DodType::None;
    float HigherRateNum = 100;
    float LowerRateNum = 100;
    float levelP = 0;
    /// The level's colours; of those the heavy and the light ones; and the colours that it lacks.
    std::vector<int> ColorOfChipsToDrop, CDRHigher, CDRLower, CDRNone;

    // Effort in points (ECP), and effort for each move (EDM).
    ECPUtils eCPUtils;
    float TotalECPs = 0;
    float CurrentEcps = 0;
    float ExpectedEDM = 1;
    float DefatultEDM = 1;
    float CurrentEDM = 0;
    int currentMaxChain = 0;

    /// For each cell, the virtual chips that end there, so that the fall need not search all the lists for every
    /// cell it visits.
    struct ChipsEnding {
        int count = 0;
        /// Set when it is the only one.
        VirtualChip* chip = nullptr;
    };
    Grid<ChipsEnding> virtualChipEnds;

    int simulateTCount = 0;
    /// Counts the steps that virtual chips have made, to tell a sweep that only waits from one that moves something.
    int virtualSteps = 0;
    BombType dDAGivemeBomb = BombType::RandomBomb;
    /// The help budget of the pass.
    float ECPtoCompensation = 0;
    /// How many passes in a row have left a ready match of four or more.
    float lastECPtoCompensation = 0;
    std::vector<Position> lastAutoSolutionChipPositions;
    // How many special shapes one pass may build.
    int giveme_Bomb_ttl = 5;
    int giveme_H = 3;
    int giveme_V = 3;
    int giveme_FishFly = 3;
    int giveme_Square = 3;
    int giveme_Rainbow = 2;

    int slotGened = 0;
    bool updateSlotGravityFlag = false;

    int _taskItemLeft = 0;
    std::vector<Ref<Slot>> keySlotList;
    std::vector<Ref<Chip>> keyChipList;
};

} // namespace Match3Engine
