/*
 * Builds the folding game's looks and sounds in code. Registration only ties BuildAssets to a
 * template name; running it fills the assets object with templates, materials and sounds, and each
 * template in turn has its own function that furnishes a new object. Wells and blocks are measured
 * in cells, because BlockBoard scales them by the grid size, while the card is measured in world
 * units.
 */
#include "games/grid_puzzles/view/FoldingBlocksAssets.h"

#include "engine/scene/Animator.h"
#include "games/grid_puzzles/view/FoldingBlocksDefine.h"

namespace mirvel::grid_puzzles {
namespace {

constexpr float SHAKE_SECONDS = 0.18f;
constexpr float SHAKE_DROP = 0.05f; // World units.

// In cells.
constexpr Vec2 WELL_SIZE{0.88f, 0.88f};
constexpr Vec2 BLOCK_SIZE{0.93f, 0.87f};
constexpr float BLOCK_THICKNESS = 0.2f;
constexpr float CORNER_RADIUS = 0.16f;
constexpr float EMBLEM_RADIUS = 0.19f;
constexpr float TIP_Z = -0.03f;

// Corners alternate between the two radii; the first is at `degrees`.
Path Star(int corners, float innerShare, float degrees = 90) {
    std::vector<Vec2> points;
    for (int corner = 0; corner < corners; ++corner) {
        // Outer and inner corners both count, so 8 corners make a star of four points and 12 one
        // of six. With 4 corners and a share of 1 the radii are equal, which gives a diamond.
        const float radius = EMBLEM_RADIUS * (corner % 2 == 1 ? innerShare : 1);
        points.push_back(Rotate({radius, 0}, degrees + 360.0f * corner / corners));
    }
    return Path::Polygon(points);
}

Path Disc(float share) {
    return Path::Circle({0, 0}, EMBLEM_RADIUS * share);
}

Path Bar(Vec2 shares) {
    // The shares are half extents: {1, 0.32} gives a bar 0.38 wide and about 0.12 high, centred on
    // the origin.
    return Path::Rectangle(Rect::At(-shares * EMBLEM_RADIUS, shares * EMBLEM_RADIUS * 2.0f), EMBLEM_RADIUS / 4);
}

// Each colour has a sign too. Every sign is its own mirror image, so a block looks the same from both sides.
std::vector<SlabMaterial> BlockMaterials() {
    const auto material = [](Paint color, Path emblem) {
        return SlabMaterial{color, color.Darkened(0.76f), std::move(emblem), Paint("white/75")};
    };
    // The position in this list is the colour's number, so reordering it recolours levels, and
    // colours must stay within 0 to 7.
    return {material("orange", Disc(0.8f)),
            material("blue", Star(4, 1)),
            material("green", Bar({0.72f, 0.72f})),
            material("violet", Star(8, 0.42f)),
            material("yellow", Disc(0.95f).Append(Disc(0.52f))),
            material("red", Star(8, 0.4f, 45)),
            material("teal", Bar({1, 0.32f})),
            material("pink", Star(12, 0.58f))};
}

Path Padlock() {
    Path lock = Path::Rectangle({-0.125f, -0.13f, 0.25f, 0.17f}, 0.035f);
    // The shackle starts on the body's top edge, at -0.13 + 0.17 = 0.04. Its outer curve peaks at
    // 0.16 and the inner one at 0.115, so the bow is 0.045 thick there, as at its feet.
    lock.MoveTo({-0.095f, 0.04f}).CurveTo({-0.11f, 0.2f}, {0.11f, 0.2f}, {0.095f, 0.04f}).LineTo({0.05f, 0.04f});
    return lock.CurveTo({0.06f, 0.14f}, {-0.06f, 0.14f}, {-0.05f, 0.04f}).Close();
}

// The board gives under a landing fold and springs back.
void PoseShake(SceneObject& holder, float progress) {
    // Sinks to about -0.0375 at a quarter of the time, rises to 0.0125 at three quarters and ends
    // at 0. The height is set outright, so the holder must rest at y = 0.
    holder.localPosition.y = -SHAKE_DROP * std::sin(2 * PI * progress) * (1 - progress);
}

void BuildHolder(SceneObject& holder) {
    holder.Add<SlabRenderer>();
    holder.Add<Animator>().AddClip(FoldingBlocksAssets::SHAKE, {.seconds = SHAKE_SECONDS, .pose = &PoseShake});
    // Gets no size here: BlockBoard::FitCard finds it by name and fits it to the level.
    auto& card = holder.CreateChild(FoldingBlocksAssets::CARD).Add<Slab>();
    card.cornerRadius = 0.26f;
    card.thickness = 0.17f;
    card.material = {.face = "card", .side = "edge"};
}

void BuildBlockBg(SceneObject& object) {
    auto& well = object.Add<Slab>();
    well.size = WELL_SIZE;
    well.cornerRadius = CORNER_RADIUS;
    well.material.face = "edge/80"; // Darker than "well": an empty cell must stand out from a hole.
}

void BuildBlock(SceneObject& object) {
    auto& block = object.Add<Slab>();
    block.size = BLOCK_SIZE;
    block.cornerRadius = CORNER_RADIUS;
    block.thickness = BLOCK_THICKNESS;

    auto& tip = object.CreateChild(FoldingBlocksAssets::TIP).Add<Slab>();
    tip.size = Vec2(0.5f);
    // Half of the marker's size, which makes it round.
    tip.cornerRadius = 0.25f;
    tip.z = TIP_Z;
    tip.material = {.face = "white", .emblem = Padlock(), .emblemColor = "navy/70"};
}

void BuildAssets(SceneObject& object) {
    auto& assets = object.Add<FoldingBlocksAssets>();
    assets.gameHolder = Template::Make("GameHolder", &BuildHolder);
    assets.blockBg = Template::Make("BlockBg", &BuildBlockBg);
    assets.block = Template::Make("Block", &BuildBlock);
    assets.arrBlockMat = BlockMaterials();
    assets.foldSound = AudioClip::Load("Sound/FoldingBlocks/fold");
    assets.refuseSound = AudioClip::Load("Sound/FoldingBlocks/refuse");
    assets.undoSound = AudioClip::Load("Sound/FoldingBlocks/undo");
}

} // namespace

void FoldingBlocksAssets::RegisterTemplate() {
    Template::Register(FoldingBlocksDefine::FOLDING_BLOCKS_ASSETS, &BuildAssets);
}

} // namespace mirvel::grid_puzzles
