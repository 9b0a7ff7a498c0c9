// The templates of composite characters: bare transform chains, the nodes named as the
// characters look them up.

#include "data/c_temp.hpp"
#include "picture/picture_templates.hpp"

namespace grotto::picture_templates {

void add_chara_templates(platform::Scene& scene) {
  using platform::Node;
  using platform::Scene;
  scene.add_template(c_temp::pre_path + "chara_set_mi", [](Scene& sc) {
    Node root = sc.create("chara_set_mi");
    Node zurasi = sc.create("zurasi_syusei", root);
    Node size_obj = sc.create("size_obj", zurasi);
    Node size_syusei = sc.create("size_syusei", size_obj);
    Node rol_obj = sc.create("rol_obj", size_syusei);
    sc.create("main", rol_obj);
    return root;
  });
  scene.add_template(c_temp::pre_path + "chara_set_mi_ko", [](Scene& sc) {
    Node root = sc.create("chara_set_mi_ko");
    Node ugoki = sc.create("ugoki", root);
    Node main = sc.create("main", ugoki);
    sc.create("layer", main);
    return root;
  });
}

}  // namespace grotto::picture_templates
