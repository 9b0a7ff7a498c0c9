// Node tree: handles, parenting, paths, templates and 3D transforms.
#include <gtest/gtest.h>

#include "platform/render/scene.hpp"

namespace grotto::platform {
namespace {

// For values that went through the transform arithmetic, where sines and cosines leave small
// errors. Stored local values are compared exactly instead.
void expect_near(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.z, want.z, 1e-3f);
}

TEST(SceneTree, DestroyRemovesSubtreeAndStaleHandlesAnswerNeutralValues) {
  Scene scene;
  Node root = scene.create("root");
  Node child = scene.create("child", root);
  Node grandchild = scene.create("grandchild", child);
  scene.set_local_position(grandchild, {1, 2, 3});
  scene.add<SpriteRenderer>(grandchild);
  EXPECT_EQ(scene.node_count(), 3u);

  // Takes the grandchild along, so the count falls from 3 to 1 and both handles die.
  scene.destroy(child);
  EXPECT_EQ(scene.node_count(), 1u);
  EXPECT_FALSE(scene.alive(child));
  EXPECT_FALSE(scene.alive(grandchild));
  EXPECT_TRUE(scene.children(root).empty());

  // A new node may reuse the slot; the old handle stays dead.
  Node reused = scene.create("reused");
  EXPECT_TRUE(scene.alive(reused));
  EXPECT_FALSE(scene.alive(child));
  EXPECT_FALSE(scene.alive(grandchild));

  // Every call on a dead or empty handle does nothing and answers a neutral value.
  for (Node dead : {grandchild, Node{}}) {
    scene.set_local_position(dead, {5, 5, 5});
    scene.set_parent(dead, root);
    scene.destroy(dead);
    EXPECT_EQ(scene.local_position(dead), (Vec3{}));
    EXPECT_EQ(scene.name(dead), "");
    EXPECT_EQ(scene.get<SpriteRenderer>(dead), nullptr);
    // Adding to a dead handle gives null, so the result must not be used unchecked when the node
    // may be gone.
    EXPECT_EQ(scene.add<SpriteRenderer>(dead), nullptr);
    EXPECT_TRUE(scene.parent(dead).empty());
    EXPECT_FALSE(scene.active_in_hierarchy(dead));
  }
  // The new node may sit in the slot of a dead handle; the {5, 5, 5} written through that handle
  // must not have reached it.
  EXPECT_EQ(scene.local_position(reused), (Vec3{}));
  // The root and the reused node: the calls on dead handles neither made nor removed a node.
  EXPECT_EQ(scene.node_count(), 2u);
}

TEST(SceneTree, SetParentKeepsLocalValuesAndRefusesCycles) {
  Scene scene;
  Node a = scene.create("a");
  Node b = scene.create("b", a);
  Node c = scene.create("c");
  scene.set_local_position(a, {100, 0, 0});
  scene.set_local_position(c, {1, 2, 3});

  scene.set_parent(c, b);
  EXPECT_EQ(scene.local_position(c), (Vec3{1, 2, 3}));
  // Local values are kept, so the node moves in the world: a's 100 plus b's 0 plus its own 1 gives
  // x 101.
  expect_near(scene.world_position(c), {101, 2, 3});
  EXPECT_EQ(scene.roots().size(), 1u);

  scene.set_parent(a, c);  // c lies under a: refused
  scene.set_parent(a, a);
  // A refused move leaves the old parent in place, so a is still a root.
  EXPECT_TRUE(scene.parent(a).empty());
  EXPECT_EQ(scene.parent(c), b);

  // An empty handle as the parent makes the node a root again, and its world position falls back
  // to its local one.
  scene.set_parent(c, {});
  EXPECT_EQ(scene.roots().size(), 2u);
  expect_near(scene.world_position(c), {1, 2, 3});
}

TEST(SceneTree, FindFollowsChildPathsAndRootNames) {
  Scene scene;
  Node root = scene.create("Canvas_text");
  Node text = scene.create("Text", root);
  Node deep = scene.create("obj_c_oya", root);
  Node input = scene.create("main_input", deep);
  Node camera = scene.create("Main Camera");

  // A path given with a start node begins at that node's children and leaves out its own name.
  EXPECT_EQ(scene.find(root, "Text"), text);
  EXPECT_EQ(scene.find(root, "obj_c_oya/main_input"), input);
  // With an empty start node the first part of the path names a root.
  EXPECT_EQ(scene.find({}, "Canvas_text/obj_c_oya"), deep);
  EXPECT_TRUE(scene.find(root, "obj_c_oya/missing").empty());
  EXPECT_EQ(scene.find_root("Main Camera"), camera);
  // Only roots are searched, and this node is a child.
  EXPECT_TRUE(scene.find_root("Text").empty());
}

TEST(SceneTree, TemplatesBuildByNameAndUnknownNamesGiveABareNode) {
  Scene scene;
  // The function builds the nodes in the scene it is given and returns their root, which
  // instantiate passes on to its caller.
  scene.add_template("MainSpra_pic", [](Scene& s) {
    Node root = s.create("MainSpra_pic");
    s.add<SpriteRenderer>(s.create("Sprite", root));
    return root;
  });
  Node made = scene.instantiate("MainSpra_pic");
  EXPECT_NE(scene.get<SpriteRenderer>(scene.find(made, "Sprite")), nullptr);

  // An unknown name is no failure: the caller gets a live node with that name and no children.
  Node bare = scene.instantiate("no such template");
  EXPECT_TRUE(scene.alive(bare));
  EXPECT_EQ(scene.name(bare), "no such template");
  EXPECT_TRUE(scene.children(bare).empty());
}

TEST(SceneTransforms, HalfTurnAboutYMirrorsXAndReversesZUnlessZScaleIsNegative) {
  Scene scene;
  Node parent = scene.create("parent");
  Node child = scene.create("child", parent);
  scene.set_local_position(child, {10, 4, -5});

  scene.set_local_euler(parent, {0, 180, 0});
  // Half a turn about y negates x and z and leaves y alone.
  expect_near(scene.world_position(child), {-10, 4, 5});

  scene.set_local_scale(parent, {1, 1, -1});
  // Scale applies before rotation: z goes from -5 to 5, and the half turn makes it -5 again.
  expect_near(scene.world_position(child), {-10, 4, -5});

  // A z scale of 0.001 flattens depth but keeps its sign.
  scene.set_local_euler(parent, {0, 0, 0});
  scene.set_local_scale(parent, {1, 1, 0.001f});
  // -5 times 0.001 is -0.005, so the tolerance is tighter here; the 1e-3 of expect_near would be a
  // fifth of the value.
  EXPECT_NEAR(scene.world_position(child).z, -0.005f, 1e-6f);
}

TEST(SceneTransforms, EulerAppliesZThenXThenYAboutFixedAxes) {
  Scene scene;
  Node n = scene.create();
  Node probe = scene.create("probe", n);
  scene.set_local_position(probe, {1, 0, 0});
  // z 90 takes x to y; x 90 then takes y to z; y 90 then takes z to x.
  scene.set_local_euler(n, {90, 90, 90});
  // The three turns bring the point back to its start, which no rotation at all would do too. The
  // next two cases leave out the last turns to pin down the steps between.
  expect_near(scene.world_position(probe), {1, 0, 0});
  scene.set_local_euler(n, {90, 0, 90});
  expect_near(scene.world_position(probe), {0, 0, 1});
  scene.set_local_euler(n, {0, 0, 90});
  expect_near(scene.world_position(probe), {0, 1, 0});
}

TEST(SceneTransforms, SpriteBoundsOfARotatedSpriteUnderAScaledParent) {
  Scene scene;
  Node parent = scene.create("parent");
  scene.set_local_scale(parent, {2, 2, 1});
  scene.set_local_position(parent, {100, 50, 0});
  Node node = scene.create("sprite", parent);
  scene.set_local_euler(node, {0, 0, 90});
  auto* r = scene.add<SpriteRenderer>(node);
  r->sprite = Sprite::whole(Texture::from_bitmap(Bitmap(100, 40)));

  Bounds b = scene.sprite_bounds(node);
  // The centred 100×40 sprite reaches 50 and 20 from its middle; the quarter turn swaps these to
  // 20 and 50, and the parent's scale doubles them to 40 and 100.
  expect_near(b.min, {100 - 40, 50 - 100, 0});
  expect_near(b.max, {100 + 40, 50 + 100, 0});

  r->draw_mode = SpriteDrawMode::sliced;
  r->size = {300, 100};
  b = scene.sprite_bounds(node);
  // A sliced sprite is measured by its size field, not its texture: 300×100 turns into 100×300 and
  // doubles to 200×600.
  expect_near(b.size(), {200, 600, 0});
}

}  // namespace
}  // namespace grotto::platform
