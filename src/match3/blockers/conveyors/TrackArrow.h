#pragma once

#include "core/Basics.h"
#include "match3/board/Position.h"
#include <map>

namespace Match3Engine {

/// The drawing of one belt or rail cell: it shows the one of its 37 pieces that fits the way through the cell.
class TrackArrow : public Component {
public:
    /// For a cell that is connected to nothing.
    static constexpr int LonePiece = 36;

    /// The cells of a piece and of its neighbours in the ring.
    struct Course {
        Position at;
        std::optional<Position> prev, next;
    };

    static void Describe(TypeBuilder<TrackArrow>& type);

    /// Notes which neighbours in the ring touch the cell and lie on its line, and shows the fitting piece.
    void Connect(const Course& course, const std::function<int(Position)>& lineAt, const std::string& logName);
    void UpdateState(const Course& course, const std::string& logName);

    /// One for each of the 18 side masks, then the same run the other way, then the lone one.
    std::vector<Ref<SceneObject>> body;
    /// By direction bit.
    std::map<int, bool> Env;

protected:
    /// What the log calls a piece that has no neighbour.
    virtual const char* IsolatedWord() const = 0;

private:
    void ShowPiece(int index) const;
    std::optional<bool> IsReversed(const Course& course, int bits, const std::string& logName) const;
};

} // namespace Match3Engine
