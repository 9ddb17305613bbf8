/*
 * Reads level files and refuses those whose layout breaks a rule of the track. LevelData::Load
 * gives each file to a fresh LevelReader, which checks values against their ranges while it reads
 * and against other things once they are placed. The deck is read first, then the pieces, which
 * are checked against it, and last the potatoes, which are checked against both. LoadAll does this
 * for each .toml file in a folder, in the order in which they are listed.
 */
#include "content/runner/level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/runner/track_measures.h"
#include "platform/core/data_file.h"

namespace spud {
namespace {

constexpr float kClearStart = 8;  // metres kept free after the start
constexpr float kClearEnd = 5;    // and before the finish line
constexpr float kShortestDeck = 30;
constexpr float kDipLength = 10;  // from a fryer's centre until every potato is up again
constexpr float kSlack = 0.01f;   // lets a thing stand exactly on a limit

// ReadPattern casts the index of the chosen word to this, so the order here and in its list of
// words must be the same.
enum class Pattern { Line, Row, Slant, Wave, Grid };

bool IsAmong(PieceKind kind, std::initializer_list<PieceKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool IsScenic(PieceKind kind) { return IsAmong(kind, {PieceKind::Billboard, PieceKind::Plane}); }

bool IsTall(PieceKind kind) {
    return IsAmong(kind, {PieceKind::Masher, PieceKind::Swing, PieceKind::Hammer, PieceKind::SkinDoor});
}

/// These act on any potato that touches them, also on one that just lies there.
bool TakesLoosePotatoes(PieceKind kind) {
    return IsAmong(kind, {PieceKind::Peeler, PieceKind::Cutter, PieceKind::Fryer, PieceKind::Bin,
                          PieceKind::TrashMachine, PieceKind::SkinDoor});
}

// A width of 0 means that the file gave none; the kind's usual width then counts.
float WidthOf(const PieceSpec& piece) { return piece.width > 0 ? piece.width : FootprintOf(piece.kind).width; }

// Overlap of a potato with a box on the ground plan, the box grown by the potato's radius on each
// side. The limit of 1 in height keeps things on the floor apart from things on the deck.
bool Touches(Vec3 potato, Vec3 center, float width, float length) {
    const Vec3 apart = glm::abs(potato - center);
    return apart.y < 1 && apart.x < width / 2 + track::kPotatoRadius &&
           apart.z < length / 2 + track::kPotatoRadius;
}

// Wider than the track on purpose of range alone: pieces and potatoes have tighter checks of their
// own, while billboards and planes may stand beside the track.
float ReadX(const DataNode& thing, std::string_view key = "x") {
    return thing.FloatOr(key, 0, -2 * track::kHalfWidth, 2 * track::kHalfWidth);
}

/// Where the potatoes of a group lie, about the group's own position.
std::vector<Vec2> ReadPattern(const DataNode& group) {
    const auto pattern =
        static_cast<Pattern>(group["potatoes"].Choice({"line", "row", "slant", "wave", "grid"}));
    const bool isRow = pattern == Pattern::Row;
    const int count = group["count"].Int(1, 60);
    const int rows = isRow ? 1 : count;
    // A row turns `count` sideways. In a grid `count` is the number of rows, so a count of 5 with
    // 3 columns makes 15 potatoes.
    const int columns = isRow ? count : pattern == Pattern::Grid ? group["columns"].Int(1, 6) : 1;
    const float gap = group.FloatOr("gap", 2.5f, 1.2f, 30);
    const float apart = group.FloatOr("apart", 1.6f, 1.2f, 2 * track::kReach);
    // `to` is the x where the slant ends, so the shift is measured from the group's own x: from -2
    // to 3 it is 5, and the last potato lies at 3.
    const float shift =
        pattern == Pattern::Slant ? group["to"].Float(-track::kReach, track::kReach) - ReadX(group) : 0;
    const float swing = pattern == Pattern::Wave ? group["swing"].Float(-track::kReach, track::kReach) : 0;
    const float waves = group.FloatOr("waves", 1, 0.25f, 8);

    std::vector<Vec2> places;
    for (int row = 0; row < rows; ++row) {
        // Runs from 0 at the first row to 1 at the last. With a single row the divisor is held at
        // 1, which gives 0 and not 0 / 0.
        const float along = static_cast<float>(row) / static_cast<float>(std::max(1, rows - 1));
        const float middle = shift * along + swing * std::sin(2 * kPi * waves * along);
        for (int column = 0; column < columns; ++column) {
            // Centres the columns on the middle: three lie at -1, 0 and 1 times `apart`, four at
            // -1.5 to 1.5.
            const float across = static_cast<float>(column) - static_cast<float>(columns - 1) / 2;
            places.emplace_back(middle + across * apart, static_cast<float>(row) * gap);
        }
    }
    return places;
}

class LevelReader {
public:
    LevelData Read(const DataNode& file) {
        file.AllowOnly({"theme", "length", "teaches", "start", "track"});
        level.theme = static_cast<Theme>(file["theme"].Choice({"farm", "seaside", "town", "canyon", "winter"}));
        // The length must be known before the track is read, because ReadPosition limits z by it.
        // The shortest level, 30, still leaves z from 8 to 25.
        level.length = file["length"].Float(30, 1000);
        level.teaches = file.BoolOr("teaches", false);
        level.startingPotatoes = file.IntOr("start", 1, 1, 60);

        // Each kind is checked against those read before it, wherever its line stands in the file.
        const std::vector<DataNode>& things = file["track"].Items();
        for (const DataNode& thing : things) {
            if (thing.Find("deck")) ReadDeck(thing);
        }
        for (const DataNode& thing : things) {
            if (thing.Find("piece")) ReadPiece(thing);
        }
        for (const DataNode& thing : things) {
            // Whatever is neither a deck nor a piece is taken for a group of potatoes, and an
            // entry with other keys is turned down there.
            if (!thing.Find("deck") && !thing.Find("piece")) ReadPotatoes(thing);
        }
        return level;
    }

private:
    Vec3 ReadPosition(const DataNode& thing) const {
        return {ReadX(thing), thing.BoolOr("up", false) ? track::kDeckHeight : 0,
                thing["z"].Float(kClearStart, level.length - kClearEnd)};
    }

    void ReadDeck(const DataNode& thing) {
        thing.AllowOnly({"deck", "z", "x", "width"});
        if (level.deck) thing.Fail("can have one deck only");
        DeckSpec& deck = level.deck.emplace();
        deck.ramp = ReadPosition(thing);
        deck.rampWidth = thing.FloatOr("width", deck.rampWidth, 2, 2 * track::kHalfWidth);
        // The number under "deck" is its length counted from the springboard, not the z where it
        // ends.
        deck.end = deck.ramp.z + thing["deck"].Float(kShortestDeck, level.length);
        if (std::abs(deck.ramp.x) + deck.rampWidth / 2 > track::kHalfWidth + kSlack) {
            thing.Fail("has a springboard that is off the track");
        }
        // The way down needs room as well, so it is the foot of the slide and not the deck's end
        // that must stay clear of the finish.
        if (deck.end + DeckSpec::kSlideLength > level.length - kClearEnd) {
            thing.Fail("has a deck that comes down too close to the finish");
        }
    }

    void ReadPiece(const DataNode& thing) {
        thing.AllowOnly({"piece", "z", "x", "up", "width", "travel", "period", "phase", "variant"});
        PieceSpec& piece = level.pieces.emplace_back();
        piece.kind = static_cast<PieceKind>(
            thing["piece"].Choice({"peeler", "cutter", "fryer", "masher", "saw", "swing", "hammer", "wall",
                                   "roller", "bin", "trash_machine", "skin_door", "billboard", "plane"}));
        piece.position = ReadPosition(thing);
        // Left at 0 when absent, which WidthOf understands; a width that is given must be at least
        // 1.
        piece.width = thing.FloatOr("width", 0, 1, 2 * track::kHalfWidth);
        piece.travel = thing.FloatOr("travel", 0, 0, track::kHalfWidth);
        piece.period = thing.FloatOr("period", piece.period, 0.5f, 20);
        piece.phase = thing.FloatOr("phase", 0, 0, 1);
        piece.variant = thing.IntOr("variant", 0, 0, piece.kind == PieceKind::Billboard ? 3 : 1);
        // Scenery skips the checks for width and floor, since no potato meets it.
        if (!IsScenic(piece.kind)) return CheckPiece(thing, piece);
        if (piece.position.y > 0) thing.Fail("has a billboard or plane on a deck");
    }

    void CheckPiece(const DataNode& thing, const PieceSpec& piece) const {
        // A moving piece is measured at the far end of its travel: x = 1, width 2 and travel 1
        // reach 3 from the middle.
        if (std::abs(piece.position.x) + WidthOf(piece) / 2 + piece.travel > track::kHalfWidth + kSlack) {
            thing.Fail(fmt::format("has a piece {} wide that reaches off the track", WidthOf(piece)));
        }
        CheckFloor(thing, piece.position);
        if (!level.deck) return;
        const float z = piece.position.z;
        const DeckSpec& deck = *level.deck;
        // A potato that is still down in the oil would pass beneath the trigger.
        const float toNextRamp = (piece.position.y > 0 ? deck.end : deck.ramp.z) - z;
        // A fryer on the deck looks ahead to the deck's end, one on the floor to the springboard;
        // a distance below zero means that it is already past. With the springboard at z = 50, a
        // fryer at 42 is refused and one at 40 is just far enough.
        if (piece.kind == PieceKind::Fryer && toNextRamp > 0 && toNextRamp < kDipLength) {
            thing.Fail("has a fryer too close before the springboard or the deck's end");
        }
        // What follows concerns the springboard, the slide and the space beneath the deck, so it
        // applies to the floor only.
        if (piece.position.y > 0) return;
        if (std::abs(z - deck.ramp.z) < DeckSpec::kRunUp)
            thing.Fail("has a piece too close to the springboard");
        if (z > deck.end && z < deck.end + DeckSpec::kSlideLength) thing.Fail("has a piece under the way down");
        if (IsTall(piece.kind) && z > deck.ramp.z && z <= deck.end) {
            thing.Fail("has a piece that is too tall to stand beneath the deck");
        }
    }

    void CheckFloor(const DataNode& thing, Vec3 position) const {
        // An exact comparison will do, as ReadPosition gives either 0 or the deck's height and a
        // group's places add nothing to y.
        if (position.y == 0) return;
        // The deck is used straight after this, so the check relies on Fail not returning.
        if (!level.deck) thing.Fail("has a thing that is up, but no deck");
        const float first = level.deck->ramp.z + DeckSpec::kLanding;
        const float last = level.deck->end - track::kTriggerDepth;
        if (position.z < first || position.z > last) {
            thing.Fail(
                fmt::format("has a thing that is up but not on the deck, from z = {} to {}", first, last));
        }
    }

    void ReadPotatoes(const DataNode& thing) {
        thing.AllowOnly(
            {"potatoes", "z", "x", "up", "count", "gap", "apart", "columns", "to", "swing", "waves"});
        const Vec3 origin = ReadPosition(thing);
        for (const Vec2 place : ReadPattern(thing)) {
            // The y of a place is a distance along z. ReadPosition has checked only the group's
            // origin, so every potato is checked again by itself.
            CheckPotato(thing, level.potatoes.emplace_back(origin + Vec3{place.x, 0, place.y}));
        }
    }

    void CheckPotato(const DataNode& thing, Vec3 potato) const {
        if (std::abs(potato.x) > track::kReach + kSlack) thing.Fail("has a potato beyond the steering's reach");
        if (potato.z > level.length - kClearEnd) thing.Fail("has a potato at or beyond the finish");
        CheckFloor(thing, potato);
        // The full width of the track is tested, not the springboard's own, so potatoes next to it
        // are refused too.
        if (level.deck && Touches(potato, level.deck->ramp, 2 * track::kHalfWidth, track::kTriggerDepth)) {
            thing.Fail("has a potato on or beside the springboard");
        }
        for (const PieceSpec& piece : level.pieces) {
            // Other obstacles, such as a saw or a wall, may share their place with potatoes.
            if (TakesLoosePotatoes(piece.kind) &&
                Touches(potato, piece.position, WidthOf(piece), FootprintOf(piece.kind).length)) {
                thing.Fail(fmt::format("has a potato inside the piece at z = {}", piece.position.z));
            }
        }
    }

    LevelData level;
};

}  // namespace

// A new reader for each file, because it gathers the level in a member and would carry pieces and
// potatoes over to the next.
LevelData LevelData::Load(std::string_view path) { return LevelReader().Read(DataNode::Load(path)); }

std::vector<LevelData> LevelData::LoadAll(std::string_view folder) {
    std::vector<LevelData> levels;
    for (const std::string& path : Assets().List(folder, ".toml")) levels.push_back(Load(path));
    // An empty folder is an error here, so callers can count on at least one level.
    if (levels.empty()) throw DataError(fmt::format("assets/{}: holds no level", folder));
    return levels;
}

}  // namespace spud
