// Deleting pictures with their descendants, at once, delayed and by layer range; the soft
// reset's clearing; deletion groups and process tags; stopping by title and by pattern;
// reservations; and the checks on changes and reservations.
#include <gtest/gtest.h>

#include "core/start_sc.hpp"
#include "picture/pic.hpp"
#include "timed_fixture.hpp"

namespace grotto {
namespace {

class Deletion : public testing::TimedFixture {};

TEST_F(Deletion, ParentTakesItsDescendantsAndAChildLeavesItsParent) {
  for (const char* name : {"p", "c", "g", "c2"}) make(name);
  pic::oya_set("p", "c", 0);
  pic::oya_set("c", "g", 0);
  pic::oya_set("p", "c2", 0);
  // The node is taken now because the entry that holds it is gone after the deletion. It shows
  // that the scene objects go too, not just the records.
  platform::Node grandchild = entry("g").group_obj;

  pic::del("c2");
  EXPECT_TRUE(pic::chk("p"));
  EXPECT_FALSE(entry("p").ko_pic.contains("c2"));

  pic::del("p");
  for (const char* name : {"p", "c", "g"}) EXPECT_FALSE(pic::chk(name)) << name;
  EXPECT_FALSE(platform::scene().alive(grandchild));
}

TEST_F(Deletion, IdFormsDeleteOnlyThePictureOfThatId) {
  // Making "a" a second time replaces the first picture under the same name, so old_id names a
  // picture that no longer exists. A deletion carrying it must leave the successor alone.
  std::string old_id = make("a");
  make("a");
  pic::del("a", old_id);
  EXPECT_TRUE(pic::chk("a"));
  pic::del(pic::name_ids{{"a", old_id}});
  EXPECT_TRUE(pic::chk("a"));
  pic::del("a", 0, 0, picture::iD_name_get("a"));
  EXPECT_FALSE(pic::chk("a"));
}

TEST_F(Deletion, DelayedDeletionWaitsIsCutShortByTheKeyAndIsCancelledByItsReservation) {
  make("a");
  pic::del("a", 0.5);
  // Turns the delay into a number of frames, so the checks below pin the exact one: still there
  // after n - 1, gone after n.
  const int n = updates_until(0.5f, dt());
  frames(n - 1);
  EXPECT_TRUE(pic::chk("a"));
  frames(1);
  EXPECT_FALSE(pic::chk("a"));

  // Under the held key, an accelerated delay ends early.
  make("b");
  // At speed 2 an accelerated delay counts 2 * dt() per frame. The value is global, so it is set
  // back to 1 before the next part.
  sub::kasoku = 2;
  pic::del("b", 0.5, 1);
  frames(updates_until(0.5f, 2 * dt()));
  EXPECT_FALSE(pic::chk("b"));
  sub::kasoku = 1;

  // A second deletion without delay removes it at once.
  make("c");
  pic::del("c", 0.5);
  pic::del("c");
  EXPECT_FALSE(pic::chk("c"));
  // Lets the first, delayed deletion run out although its picture is already gone.
  frames(n);

  // Removing the reservation cancels the deletion.
  std::string id = make("d");
  pic::del("d", 2.0);
  ASSERT_EQ(data("d").syori_yoyaku.size(), 1u);
  EXPECT_TRUE(data("d").syori_yoyaku.keys().front().starts_with("削除_＄一時0_＄予"));
  // The reservation is what keeps the delayed deletion alive: once it is removed, the waiting
  // deletion finds it missing and leaves the picture.
  pic::syori_yoyaku_del("d", id, "", 0, 0, {});
  frames(90);
  EXPECT_TRUE(pic::chk("d", id));
}

TEST_F(Deletion, ACancelledChildOutlivesItsParentsRootHarmlessly) {
  make("p");
  std::string child_id = make("c");
  pic::oya_set("p", "c", 0);
  // The delayed deletion is reserved on the child as well, so removing the child's reservation
  // spares its record. Its nodes hang under the parent's holder and still go with it, which leaves
  // a record whose group_obj is dead.
  pic::del("p", 0.2);
  pic::syori_yoyaku_del("c", child_id, "", 0, 0, {});
  frames(30);
  ASSERT_FALSE(pic::chk("p"));
  ASSERT_TRUE(pic::chk("c"));
  EXPECT_FALSE(platform::scene().alive(entry("c").group_obj));
  // Every later operation on the child stays on its own record and draws nothing.
  std::size_t nodes = platform::scene().node_count();
  pic::idou("c", 10, 10, 0.2, 0, 0);
  pic::size("c", 50, 50, 0.2, 0);
  pic::rol("c", 30, 0.2, 0, 0);
  pic::color("c", 1, 2, 3, 0.2, 0, 0);
  pic::alpha("c", 9, 0.2, 0, 0);
  pic::hanten("c", 2);
  pic::pattern("c", 1, 1);
  frames(10);
  EXPECT_EQ(pic::get.size("c", 0, 1), (platform::Vec2{0, 0}));
  EXPECT_EQ(platform::scene().node_count(), nodes);
  pic::del("c");
  EXPECT_FALSE(pic::chk("c"));
}

TEST_F(Deletion, LayerRangesAndTheSoftResetClearing) {
  for (int layer : {4, 5, 7, 10, 11, 30, 31}) make("L" + std::to_string(layer), layer);
  // With -111111 as the other bound only layer 30 is cleared: 4, 11 and 31 are still there after
  // the second call too.
  picture::del_pic_layer(30, -111111, 0);
  EXPECT_FALSE(pic::chk("L30"));
  EXPECT_TRUE(pic::chk("L31"));
  // The larger bound comes first and both ends belong to the range: 5, 7 and 10 go, 4 and 11 stay.
  picture::del_pic_layer(10, 5, 0);
  for (const char* gone : {"L5", "L7", "L10"}) EXPECT_FALSE(pic::chk(gone)) << gone;
  for (const char* kept : {"L4", "L11", "L31"}) EXPECT_TRUE(pic::chk(kept)) << kept;

  data("L4").not_layer_get_flag = 1;
  data("L11").not_layer_get_flag = -1;  // any value but 0 keeps a picture
  picture::all_end();
  EXPECT_TRUE(pic::chk("L4"));
  EXPECT_TRUE(pic::chk("L11"));
  EXPECT_FALSE(pic::chk("L31"));
  // Lifts the protection, so the next all_end takes the two kept pictures as well.
  picture::all_del_flag();
  picture::all_end();
  EXPECT_TRUE(picture::pic_cach_list.empty());
}

TEST_F(Deletion, GroupsAndProcessTags) {
  std::string id = make("a");
  // The last argument picks the field: 0 writes the group, 1 the sub group.
  picture::set_del_group("a", "G", 0);
  picture::set_del_group("a", "S", 1);
  EXPECT_EQ(entry("a").delete_group, "G");
  EXPECT_EQ(entry("a").delete_group_sub, "S");
  // A name that no picture uses as its group comes back unchanged, while a known one gets a
  // suffix. The sub group is looked at only when the flag is 1, so "S" is free under 0 and taken
  // under 1.
  EXPECT_EQ(picture::get_del_name("free", 0), "free");
  EXPECT_TRUE(picture::get_del_name("G", 0).starts_with("G_"));
  EXPECT_EQ(picture::get_del_name("S", 0), "S");
  EXPECT_TRUE(picture::get_del_name("S", 1).starts_with("S_"));
  EXPECT_FALSE(picture::get_del_name("", 0).empty());

  // Set just below the turn of the running number: the next tag gets 90000, the one after starts
  // again at 0. The picture's ID closes the tag, and an absent picture gets no number at all.
  data("a").syori_move_yoyaku_renban = 89999;
  EXPECT_TRUE(picture::get_syori_check("a").ends_with("＿R90000_" + id));
  EXPECT_TRUE(picture::get_syori_check("a").ends_with("＿R0_" + id));
  EXPECT_EQ(picture::get_syori_check("absent").find("＿R"), std::string::npos);
}

class Stopping : public testing::TimedFixture {};

TEST_F(Stopping, PatternsOfKindWordAndSlot) {
  const std::vector<std::string> titles = {"移動_＄一時0_", "移動_＄一時2_", "移動_＄一時12_",
                                           "色_＄一時2_", "サイズ_＄一時0_"};
  struct Row {
    const char* title;
    const char* atama;
    int itizi_type;
    const char* syori_name;
    // One flag per entry of titles, in the same order.
    std::vector<bool> stopped;
  };
  const Row rows[] = {
      {"", "移動", -1, "", {true, true, true, false, false}},
      {"", "", 2, "", {false, true, false, true, false}},  // slot 2, not slot 12
      {"", "色", 2, "", {false, false, false, true, false}},
      {"", "", -1, "", {true, true, true, true, true}},
      {"", "", -1, "run 移動_＄一時0_", {true, false, false, false, false}},
      {"移動_＄一時2_", "", -1, "", {false, true, false, false, false}},
      {"移動_＄一時2_", "", -1, "someone else", {false, false, false, false, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.title) + "|" + row.atama + "|" + std::to_string(row.itizi_type));
    // Made anew for each row, so the stops of the row before do not carry over.
    make("a");
    for (const std::string& t : titles) data("a").syori.insert_or_assign(t, "run " + t);
    // The criteria narrow each other: the last row names an existing title but another process, so
    // nothing stops.
    pic::stop_syori("a", 0, row.title, row.atama, 0, "", row.itizi_type, row.syori_name);
    for (std::size_t i = 0; i < titles.size(); ++i)
      EXPECT_EQ(data("a").syori.find(titles[i])->empty(), row.stopped[i]) << titles[i];
  }
}

TEST_F(Stopping, AStopLeavesThePropertyWhereItWasAndCanWait) {
  make("a");
  pic::handle h = pic::idou("a", 300, 0, 1, 0, 0);
  frames(5);
  pic::stop_syori("a", h);
  // Read straight after the stop, so the later comparison shows both that the move has ended and
  // that it did not jump to its target.
  const float x = data("a").x;
  frames(40);
  EXPECT_EQ(data("a").x, x);
  EXPECT_LT(x, 300);

  // A delayed stop acts one speed-scaled delay later; the list form stops each picture.
  make("b");
  make("c");
  pic::idou("b", 300, 0, 2, 0, 0);
  pic::idou("c", 300, 0, 2, 0, 0);
  pic::stop_syori(pic::names{"b", "c"}, 0, "", "移動", 0.5f, "", -1, "", 0, {});
  // The moves last 2 s, so their end after 0.5 s can only come from the stop.
  frames(updates_until(0.5f, dt()) - 1);
  EXPECT_TRUE(pic::chk_syori("b", pic::handle{}));
  frames(1);
  EXPECT_FALSE(pic::chk_syori("b", pic::handle{}));
  EXPECT_FALSE(pic::chk_syori("c", pic::handle{}));
}

TEST_F(Stopping, ClearingReservationsCancelsADelayedMoveOnlyWithoutATitle) {
  for (bool with_title : {false, true}) {
    SCOPED_TRACE(with_title);
    make("a");
    // A move of no duration after a 0.5 s delay: x stays 0 while it waits and becomes 100 in one
    // go. The final x therefore tells whether the reservation survived.
    pic::handle h = pic::idou("a", 100, 0, 0, 0.5, 0);
    EXPECT_TRUE(pic::chk_syori_and_yoyaku("a", h).yoyaku_tyu);
    pic::stop_syori("a", 1, with_title ? h.syori_title : "", "", 0, "", -1, "");
    frames(30);
    EXPECT_EQ(data("a").x, with_title ? 100 : 0);
  }
}

TEST_F(Stopping, ReservationsGoAfterTheirDelay) {
  std::string id = make("a");
  picture::set_syori_yoyaku("a", id, "R1", 1);
  picture::set_syori_yoyaku("a", id, "R2", 1);
  picture::set_syori_yoyaku("a", id, "R3", 2);  // flag 2 registers nothing
  // A reservation for another ID is refused, so a late call meant for a replaced picture cannot
  // register on its successor.
  picture::set_syori_yoyaku("a", "other id", "R4", 1);
  EXPECT_EQ(data("a").syori_yoyaku.keys(), (std::vector<std::string>{"R1", "R2"}));
  pic::syori_yoyaku_del("a", id, "R1", 1, 0, {});
  // R1 has to last through the whole delay, and R2 must outlive the removal of R1.
  frames(updates_until(1, dt()) - 1);
  EXPECT_TRUE(pic::chk_yoyaku("a", id, "R1"));
  frames(1);
  EXPECT_FALSE(pic::chk_yoyaku("a", id, "R1"));
  EXPECT_TRUE(pic::chk_yoyaku("a", id, "R2"));
  EXPECT_FALSE(pic::chk_yoyaku("a", "other id", "R2"));
}

class Checks : public testing::TimedFixture {};

TEST_F(Checks, PresenceOfPicturesAndCharacters) {
  std::string id = make("a");
  EXPECT_TRUE(pic::chk("a"));
  EXPECT_TRUE(pic::chk("a", id));
  EXPECT_FALSE(pic::chk("a", id + "x"));
  EXPECT_FALSE(pic::chk("b"));
  picture::pic_cach_list.insert_or_assign("", entry("a"));
  EXPECT_FALSE(pic::chk(""));
  EXPECT_FALSE(pic::chk_chara("a"));
  // Characters are looked up in their own list, so an ordinary picture of that name does not count
  // as one.
  picture::pic_Zchara_cach_list.insert_or_assign("a", std::make_shared<picture::chara_cach>());
  EXPECT_TRUE(pic::chk_chara("a"));
}

TEST_F(Checks, RunningAndReservedChanges) {
  make("a");
  // Half a second of delay and half a second of movement take the handle through its states:
  // reserved, then running, then neither.
  pic::handle h = pic::idou("a", 100, 0, 0.5, 0.5, 0);
  cls_temp::chk_syori_yoyaku_kekka k = pic::chk_syori_and_yoyaku("a", h);
  EXPECT_TRUE(k.kekka);
  EXPECT_TRUE(k.yoyaku_tyu);
  EXPECT_FALSE(k.zikkou_tyu);
  EXPECT_EQ(k.kekka_id, -1);
  frames(updates_until(0.5f, dt()));
  k = pic::chk_syori_and_yoyaku("a", h);
  EXPECT_TRUE(k.zikkou_tyu);
  EXPECT_FALSE(k.yoyaku_tyu);
  frames(30);
  EXPECT_FALSE(pic::chk_syori_and_yoyaku("a", h).kekka);
  EXPECT_FALSE(pic::chk_syori("a", h));

  // A handle without the picture's ID gets it filled; on an absent picture it stays as it was.
  pic::handle loose;
  loose.syori_name = "x";
  // The handle is passed by reference and written to, so one that starts without an ID is tied to
  // the present picture from here on.
  pic::chk_syori_and_yoyaku("a", loose);
  EXPECT_EQ(loose.pic_iD_name, picture::iD_name_get("a"));
  pic::handle untouched;
  untouched.syori_name = "x";
  EXPECT_FALSE(pic::chk_syori_and_yoyaku("absent", untouched).kekka);
  EXPECT_EQ(untouched.pic_iD_name, "");

  // A handle that names the old picture's ID answers false for a new picture of that name.
  pic::handle mine = pic::idou("a", 100, 0, 1, 0, 0);
  make("a");
  pic::idou("a", 100, 0, 1, 0, 0);
  EXPECT_FALSE(pic::chk_syori("a", mine));
}

}  // namespace
}  // namespace grotto
