/*
 * Keeps a tree of nodes in a table of reusable slots. Handles are turned into records by `data` or
 * `slot_of`, which give null for a stale or empty one, and the accessors turn that null into a
 * no-op or neutral value. Creating, destroying and reparenting keep the parent links and the
 * ordered child and root lists in step. World transforms are worked out on request by going up the
 * parents, with nothing cached.
 */
#include "platform/render/scene.hpp"
#include "platform/runtime/log.hpp"

#include <algorithm>

namespace grotto::platform {

namespace {
// Returned by reference for dead handles, so they must outlive every call.
const std::vector<Node> no_children;
const std::string no_name;
}  // namespace

Scene::Scene() {
  slots_.push_back(std::make_unique<Data>());
}  // slot 0 is never handed out
Scene::~Scene() = default;

Scene::Data* Scene::slot_of(Node node) {
  return const_cast<Data*>(static_cast<const Scene*>(this)->data(node));
}

const Scene::Data* Scene::data(Node node) const {
  if (node.empty() || node.slot >= slots_.size()) return nullptr;
  const Data* d = slots_[node.slot].get();
  // With slot 3 destroyed at generation 1 and reused at 2, the old handle {3, 1} fails here
  // although the slot is alive again.
  return d->alive && d->generation == node.generation ? d : nullptr;
}

bool Scene::alive(Node node) const {
  return data(node) != nullptr;
}

Node Scene::create(std::string name, Node parent) {
  std::uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<Data>());
  }
  Data& d = *slots_[slot];
  // Saved across the reset: a fresh `Data` starts at generation 1, which would bring old handles
  // to this slot back to life.
  std::uint32_t generation = d.generation;
  d = Data{};
  d.generation = generation;
  d.alive = true;
  d.name = std::move(name);
  ++live_count_;
  Node node{slot, generation};
  // A dead parent counts like an empty one here: the node becomes a root.
  if (Data* p = slot_of(parent)) {
    d.parent = parent;
    p->children.push_back(node);
  } else {
    roots_.push_back(node);
  }
  return node;
}

// Doesn't unlink the top node from its parent's list; `destroy` does that first. Children go
// before the record is reset, because the reset clears the list being walked.
void Scene::destroy_recursive(std::uint32_t slot) {
  Data& d = *slots_[slot];
  for (Node child : d.children) destroy_recursive(child.slot);
  std::uint32_t generation = d.generation + 1;
  if (generation == 0) generation = 1;  // 0 is the empty handle's
  d = Data{};
  d.generation = generation;
  free_.push_back(slot);
  --live_count_;
}

void Scene::destroy(Node node) {
  Data* d = slot_of(node);
  if (!d) return;
  // A non-empty parent of a live node is itself alive, since destroying a node takes its subtree
  // along. Each live node stands once in exactly one list, so the search below always finds it.
  auto& siblings = d->parent.empty() ? roots_ : slot_of(d->parent)->children;
  siblings.erase(std::find(siblings.begin(), siblings.end(), node));
  destroy_recursive(node.slot);
}

void Scene::set_parent(Node node, Node parent) {
  Data* d = slot_of(node);
  if (!d) return;
  if (!parent.empty() && !alive(parent)) return;
  // Must run before anything is unlinked. With A > B > C, moving A under C walks C, B, A and
  // refuses; a cycle would leave `world_matrix` recursing without end.
  for (Node up = parent; !up.empty(); up = data(up)->parent) {
    if (up == node) {
      log().error("set_parent refused: the new parent lies inside the node's own subtree");
      return;
    }
  }
  // Returning here keeps the node's place among its siblings; a real move appends it at the end.
  if (d->parent == parent) return;
  auto& old_siblings = d->parent.empty() ? roots_ : slot_of(d->parent)->children;
  old_siblings.erase(std::find(old_siblings.begin(), old_siblings.end(), node));
  d->parent = parent;
  (parent.empty() ? roots_ : slot_of(parent)->children).push_back(node);
}

Node Scene::parent(Node node) const {
  const Data* d = data(node);
  return d ? d->parent : Node{};
}

const std::vector<Node>& Scene::children(Node node) const {
  const Data* d = data(node);
  return d ? d->children : no_children;
}

Node Scene::find(Node from, std::string_view path) const {
  if (!from.empty() && !alive(from)) return {};
  Node at = from;
  while (!path.empty()) {
    std::size_t cut = path.find('/');
    std::string_view part = path.substr(0, cut);
    path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    // Empty parts are skipped, so "/a//b/" finds the same node as "a/b".
    if (part.empty()) continue;
    const auto& list = at.empty() ? roots_ : children(at);
    // The first match wins and there is no backtracking: if two siblings are named "a" and only
    // the second has a child "b", "a/b" finds nothing.
    auto it = std::find_if(list.begin(), list.end(), [&](Node n) { return data(n)->name == part; });
    if (it == list.end()) return {};
    at = *it;
  }
  return at;
}

Node Scene::find_root(std::string_view name) const {
  for (Node n : roots_)
    if (data(n)->name == name) return n;
  return {};
}

const std::string& Scene::name(Node node) const {
  const Data* d = data(node);
  return d ? d->name : no_name;
}

void Scene::set_name(Node node, std::string name) {
  if (Data* d = slot_of(node)) d->name = std::move(name);
}

void Scene::set_local_position(Node node, Vec3 position) {
  if (Data* d = slot_of(node)) d->position = position;
}
Vec3 Scene::local_position(Node node) const {
  const Data* d = data(node);
  return d ? d->position : Vec3{};
}
void Scene::set_local_euler(Node node, Vec3 degrees) {
  if (Data* d = slot_of(node)) d->rotation = Quat::euler(degrees);
}
void Scene::set_local_rotation(Node node, Quat rotation) {
  if (Data* d = slot_of(node)) d->rotation = rotation;
}
Quat Scene::local_rotation(Node node) const {
  const Data* d = data(node);
  return d ? d->rotation : Quat{};
}
void Scene::set_local_scale(Node node, Vec3 scale) {
  if (Data* d = slot_of(node)) d->scale = scale;
}
Vec3 Scene::local_scale(Node node) const {
  const Data* d = data(node);
  return d ? d->scale : Vec3{};
}
void Scene::set_rect_size(Node node, Vec2 size) {
  if (Data* d = slot_of(node)) d->rect_size = size;
}
Vec2 Scene::rect_size(Node node) const {
  const Data* d = data(node);
  return d ? d->rect_size : Vec2{};
}
void Scene::set_pivot(Node node, Vec2 pivot) {
  if (Data* d = slot_of(node)) d->pivot = pivot;
}
Vec2 Scene::pivot(Node node) const {
  const Data* d = data(node);
  return d ? d->pivot : Vec2{};
}
void Scene::set_layer(Node node, int layer) {
  if (Data* d = slot_of(node)) d->layer = std::clamp(layer, 0, 31);
}
int Scene::layer(Node node) const {
  const Data* d = data(node);
  return d ? d->layer : 0;
}
void Scene::set_active(Node node, bool active) {
  if (Data* d = slot_of(node)) d->active = active;
}
bool Scene::active_self(Node node) const {
  const Data* d = data(node);
  return d && d->active;
}
bool Scene::active_in_hierarchy(Node node) const {
  for (const Data* d = data(node); d; d = data(d->parent))
    if (!d->active) return false;
  // The loop also ends at once for a dead handle, so this tells that case from reaching the top
  // with every ancestor active.
  return alive(node);
}

Mat4 Scene::local_matrix(Node node) const {
  const Data* d = data(node);
  return d ? Mat4::trs(d->position, d->rotation, d->scale) : Mat4{};
}

Mat4 Scene::world_matrix(Node node) const {
  const Data* d = data(node);
  if (!d) return Mat4{};
  Mat4 local = Mat4::trs(d->position, d->rotation, d->scale);
  // The parent goes on the left, so a point takes the node's own transform first. Unrotated, a
  // child at x 10 under a parent at x 100 with scale 2 lands at 120.
  return d->parent.empty() ? local : world_matrix(d->parent) * local;
}

Vec3 Scene::world_position(Node node) const {
  return world_matrix(node).translation();
}

Bounds Scene::sprite_bounds(Node node) const {
  const SpriteRenderer* r = get<SpriteRenderer>(node);
  if (!r || !r->sprite.valid()) return {};
  Vec2 size = r->draw_mode == SpriteDrawMode::sliced ? r->size : r->sprite.size();
  // The pivot is a fraction of the size: 40 wide with pivot 0.5 runs from -20 to 20.
  float x0 = -r->sprite.pivot.x * size.x, y0 = -r->sprite.pivot.y * size.y;
  Mat4 world = world_matrix(node);
  Bounds b;
  bool first = true;
  // All four corners are needed, as rotation or negative scale changes which of them is outermost.
  for (Vec3 corner : {Vec3{x0, y0, 0}, Vec3{x0 + size.x, y0, 0}, Vec3{x0, y0 + size.y, 0},
                      Vec3{x0 + size.x, y0 + size.y, 0}}) {
    Vec3 p = world.point(corner);
    if (first) {
      b.min = b.max = p;
      first = false;
    }
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

void Scene::set_native_size(Node node) {
  const UiImage* image = get<UiImage>(node);
  if (image && image->sprite.valid()) set_rect_size(node, image->sprite.size());
}

void Scene::add_template(std::string name, TemplateBuilder builder) {
  // Registering a name again replaces its builder.
  templates_[std::move(name)] = std::move(builder);
}

bool Scene::has_template(std::string_view name) const {
  return templates_.contains(std::string(name));
}

Node Scene::instantiate(std::string_view name) {
  auto it = templates_.find(std::string(name));
  if (it == templates_.end()) {
    log().error("unknown template \"" + std::string(name) + "\": made a bare node");
    return create(std::string(name));
  }
  return it->second(*this);
}

Scene& scene() {
  static Scene the_scene;
  return the_scene;
}

Node make_main_camera(Scene& scene) {
  Node node = scene.create("Main Camera");
  scene.set_local_position(node, {640, 360, -10});
  Camera* camera = scene.add<Camera>(node);
  // Half the view height: centred on y 360, the view spans y 0 to 720, and x 0 to 1280 on a 16:9
  // target.
  camera->orthographic_size = 360;
  camera->culling_mask = ~(1u << capture_layer);
  camera->clear = CameraClear::color;
  camera->background = {0, 0, 0, 1};
  camera->depth = -1;
  return node;
}

}  // namespace grotto::platform
