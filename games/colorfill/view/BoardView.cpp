/*
 * Sizes a board to fit its card, finds the cell a finger means and plays the cells' transitions.
 * The constructor must fill the list before the other methods run, because they reach a cell
 * through the child with the same index. The model is only read, for the board's measures and its
 * holes.
 */
#include "games/colorfill/view/BoardView.h"

#include "engine/core/Random.h"
#include "framework/time/TimeManager.h"

namespace mirvel::colorfill {
namespace {

const Vec2 LARGEST_BOARD{560, 700};
constexpr float CARD_MARGIN = 10;
constexpr float FINGER_RADIUS = 2 * ColorFillDefine::ColorFillSize;
constexpr float LONGEST_FADE_DELAY_SECONDS = 0.5f;
constexpr float SHAKE_TRAVEL_SECONDS = 0.3f;
constexpr float PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.3f;

} // namespace

BoardView::BoardView(const Layout& layout, const PathModel& model) : _layout(layout), _model(model) {
    const LevelData& level = model.levelData;
    const Vec2 size = Vec2(level.maxCol, level.maxRow) * static_cast<float>(layout.cellSize);
    // The tightest limit wins: a board of 700 by 1000 gives 0.8 and 0.7, so it is drawn at 0.7
    // unless largestScale is smaller.
    const float scale = std::min({LARGEST_BOARD.x / size.x, LARGEST_BOARD.y / size.y, layout.largestScale});
    layout.list->SetColumnCount(level.maxCol);
    layout.list->SetSize(size);
    layout.list->SetNumItems(level.cellCount());
    layout.scaled->SetScale(scale);
    // Comes after SetScale because the card's parent may be the element just scaled. Dividing by
    // that scale keeps the margin at 10 whatever the board's scale.
    layout.card->SetSize((size * scale + 2 * CARD_MARGIN) / layout.card->parent()->scale());
}

Vec2 BoardView::CenterOf(int index) const {
    return _layout.list->LocalToRoot(cell(index).box().center());
}

std::optional<int> BoardView::GetNearestGrid(const PointStruct& selected, Vec2 finger) const {
    const LevelData& level = _model.levelData;
    std::optional<int> nearest;
    // Serves as limit and best distance at once, so a finger further than this from all the
    // candidates finds nothing.
    float shortest = FINGER_RADIUS;
    // The clamping keeps the search on the board: from column 0 only columns 0 and 1 are tried.
    // Diagonal neighbours count as well.
    for (int row = std::max(selected.row - 1, 0); row <= std::min(selected.row + 1, level.maxRow - 1); ++row) {
        for (int col = std::max(selected.col - 1, 0); col <= std::min(selected.col + 1, level.maxCol - 1); ++col) {
            const int index = row * level.maxCol + col;
            const float distance = glm::distance(CenterOf(index), finger);
            if (!_model.IsLock(index) && distance <= shortest) {
                shortest = distance;
                nearest = index;
            }
        }
    }
    return nearest;
}

void BoardView::FadeInLater(Component& view) {
    const auto fadeIn = [&view] {
        view.SetVisible(true);
        view.GetTransition("tFadeIn")->Play();
    };
    TimeManager::Add(Random::inst().Range(0.0f, LONGEST_FADE_DELAY_SECONDS), {&view, fadeIn});
}

void BoardView::RandomFadeIn() const {
    for (Element* view : _layout.list->children()) {
        // Cells that are hidden already are passed over and stay hidden.
        if (view->visible()) {
            view->SetVisible(false);
            FadeInLater(*view->As<Component>());
        }
    }
}

void BoardView::PlayResetFadeIn() const {
    for (Element* element : _layout.list->children()) {
        if (auto* view = element->As<Component>(); view->visible())
            view->GetTransition("chongzhi")->Play({view, [view] { FadeInLater(*view); }});
    }
}

void BoardView::Play(int index, std::string_view transition, float delay) const {
    cell(index).GetTransition(transition)->Play(PlayOptions{.delay = delay});
}

void BoardView::Stop(int index, std::string_view transition) const {
    cell(index).GetTransition(transition)->Stop();
}

void BoardView::Shake4Snake(const PointPath& path) const {
    const int length = static_cast<int>(path.size());
    // Dividing by the length keeps the whole run under 0.3 s however long the path is. Three cells
    // start after 0.2, 0.1 and 0 s.
    for (int position = 0; position < length; ++position)
        Play(path[position]->idx, "zhengdong", SHAKE_TRAVEL_SECONDS * (length - 1 - position) / length);
}

void BoardView::CancleShake(const PointPath& path) const {
    for (const PointStruct* point : path)
        Stop(point->idx, "zhengdong");
}

void BoardView::Pulse() const {
    for (Element* element : {static_cast<Element*>(_layout.list), _layout.card}) {
        // Relative to the current scale, so 0.7 swells to 0.77; the second loop runs backwards and
        // restores it.
        element->TweenScale(element->scale() * PULSE_SCALE,
                            {.seconds = PULSE_SECONDS, .ease = Ease::SineInOut, .loops = 2, .yoyo = true});
    }
}

} // namespace mirvel::colorfill
