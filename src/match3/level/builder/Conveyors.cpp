/*
 * Builds the transporter belts and the rails from numbers stored in the cells. CollectLoops
 * gathers the cells of all loops in travel order, each generator makes one piece per entry, and
 * LinkLoops joins them by index. Pieces and entries must therefore keep the same order and length,
 * which requires allTransporters and allRails to be empty when their generators start.
 */
#include "match3/level/builder/Placing.h"

#include "match3/blockers/Block.h"
#include "match3/blockers/conveyors/Rails.h"
#include "match3/blockers/conveyors/Transporter.h"

namespace Match3Engine {
namespace {

using namespace Placing;

struct LoopEntry {
    int loop;
    int step;
    Ref<Slot> slot;
};

/// The cells that name a loop in `number`, loop by loop and each in its order.
std::vector<LoopEntry> CollectLoops(const FieldAssistant& board, int CellData::* number, Grid<int>& grid)
{
    std::vector<LoopEntry> entries;
    for (const auto& [x, y, cell, slot] : CellsOf(board)) {
        // Zero or less means the cell is in no loop. Transporters and rails both take their order
        // from transporter_step.
        if (slot && cell.*number > 0) {
            grid(x, y) = cell.*number;
            entries.push_back({cell.*number, cell.transporter_step, slot});
        }
    }
    // Sorts by loop, then step: (2, 1), (1, 2), (1, 1) becomes (1, 1), (1, 2), (2, 1). Equal pairs
    // stay in the order the cells were visited.
    std::ranges::stable_sort(entries, {}, [](const LoopEntry& entry) { return std::pair(entry.loop, entry.step); });
    return entries;
}

/// A piece keeps its template's offset within the cell.
template <class Piece>
Ref<Piece> NewPiece(const LoopEntry& entry, const std::string& key, const std::string& name)
{
    const Ref<Piece> piece = Spawn(key, name)->GetComponent<Piece>();
    piece->slot = entry.slot;
    piece->Owner()->SetParent(entry.slot->Owner(), engine::Keep::Local);
    return piece;
}

/// Closes each loop into a ring and starts its pieces, of which there is one for each entry.
template <class Piece>
void LinkLoops(const std::vector<Ref<Piece>>& pieces, const std::vector<LoopEntry>& entries)
{
    size_t first = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The end test comes first and keeps entries[i + 1] in range. With loops 1, 1, 1, 2, 2,
        // piece 2 links back to piece 0 and piece 4 to piece 3. A loop of one piece links to
        // itself.
        const bool closes = i + 1 == pieces.size() || entries[i + 1].loop != entries[i].loop;
        const Ref<Piece> next = pieces[closes ? first : i + 1];
        pieces[i]->Main = i == first;
        pieces[i]->Next = next;
        next->Prev = pieces[i];
        if (closes)
            first = i + 1;
    }
    for (const Ref<Piece>& piece : pieces)
        piece->Initialize();
    // Starts only once every piece has been initialised.
    for (const Ref<Piece>& piece : pieces)
        piece->initWaterBack();
}

} // namespace

void FieldAssistant::GenerateTransporters()
{
    const std::vector<LoopEntry> entries = CollectLoops(*this, &CellData::transporter_idx, field->transporters);
    for (const LoopEntry& entry : entries) {
        const auto piece = NewPiece<Transporter>(entry, "Transporter", "Transporter");
        piece->TransportId = entry.loop;
        entry.slot->SetTransporter(piece);
        allTransporters.push_back(piece);
    }
    LinkLoops(allTransporters, entries);
}

void FieldAssistant::GenerateRails()
{
    const std::vector<LoopEntry> entries = CollectLoops(*this, &CellData::rail_sn, field->railsSN);
    // Also protects entries.back() below, which needs at least one entry.
    if (entries.empty())
        return;
    for (const LoopEntry& entry : entries) {
        const auto piece = NewPiece<Rails>(entry, "Rails", fmt::format("Rails_{}-{}", entry.loop, entry.step));
        piece->RailsSN = entry.loop;
        piece->RailsStep = entry.step;
        entry.slot->SetRail(piece);
        allRails.push_back(piece);
    }

    // The sort makes this the last step of the highest-numbered loop, so there is one target box
    // however many loops exist.
    const Ref<Slot> end = entries.back().slot;
    const Ref<Block> target = Place<Block>(end, "UnicornTargetBox", NameAt("UnicornTargetBox", *end));
    target->level = 1;
    target->Initialize();
    end->SetBlock(target);
    LinkLoops(allRails, entries);
}

} // namespace Match3Engine
