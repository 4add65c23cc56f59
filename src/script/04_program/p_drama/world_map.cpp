// The map that joins the places of the story. Whenever she comes back to it, someone may be waiting
// on the road with an invitation or an offer; then she picks a place, or tries her luck at one of
// the roadside spots.
#include <algorithm>
#include <array>
#include <span>

#include "platform/text/node_text.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

// What a meeting or a place on the map comes to. She stays on it, or the map is done with: she has
// gone on to a place, or lost a fight and the game with it.
enum class Then { stay, leave };

Then leave_for(const Program<void()>& place) {
  go_to(place);
  return Then::leave;
}

// --- The own-sect button.

// The style is what marks a founder. It can be learnt in the martial hall of 衡阳 as well, where no
// sect is ever named: her seat is then called as she would call it, and the button never keeps the
// name of a sect from an earlier game.
constexpr std::string_view a_seat_without_a_name = "自家山门";

std::string the_own_sect_caption() {
  const std::optional<std::string> named = 游戏数据().主角门派();
  return named && !named->empty() ? *named : std::string(a_seat_without_a_name);
}

void show_the_own_sect_button() {
  const NodeRef button = GF::getUI("v_scene")->child("主地图地点")->child("主角门派");
  const bool founded = knows(style::自创武功);
  button->set_visible(founded);
  if (founded) button->child("text")->set_text(the_own_sect_caption());
}

// Her home is the place of her family, called after it as a neighbour would, never by the word the
// map keeps for it. A surname of two makes a caption of three, set close as the map sets them.
void show_her_home_button() {
  const NodeRef caption = GF::getUI("v_scene")->child("主地图地点")->child("主角家")->child("text");
  const std::string home = 主角().姓() + "家";
  TextFormat format = caption->typesetting().format();
  format.wordSpace = home.size() <= std::string_view("渡口").size() ? 2 : -2;
  caption->typesetting().set_format(format);
  caption->set_text(home);
}

// --- Met on the road.

Then the_toad_blocks_the_way() {
  for (int croak = 0; croak < 2; ++croak) {
    play_sound(sound::蛙鸣);
    wait_ms(1000);
  }
  she_says("咦，哪来的怪声？闷雷似的，一声近过一声……");
  say(cast::莽牯朱蛤, "咕——呱！！");
  set_flag(flag::无量山洞, 2);
  if (!battle(战斗_主地图_莽牯朱蛤)) return Then::leave;
  give(item::莽牯朱蛤);
  add(属性::杀孽, 1);
  return Then::stay;
}

// No flag keeps this one from coming back: only the card in her pack, or the ceremony held.
void invited_to_the_ceremony() {
  say(cast::衡山弟子, "这位可是[姓名]姑娘？在下衡山派弟子，奉家师[04]刘正风[02]之命，特来相请。");
  say(cast::衡山弟子, "家师不日将在[04]衡阳城[02]金盆洗手，从此退出江湖，还望姑娘赏光，前来观礼。");
  she_says("刘前辈正当盛年，竟要封剑归隐？这场热闹我一定去凑。");
  give(item::金盆洗手帖);
}

Then 阿紫_wants_a_partner() {
  say(cast::阿紫, "喂，你就是近来名头挺响的[姓名]？本姑娘正缺个陪练，瞧你还算顺眼，就你了。");
  const int answer =
      ask(cast::阿紫, "怎么样，跟不跟我走？", {"好啊，倒要看看你练什么", "没空，另请高明吧"});
  set_flag(flag::阿紫, 1);
  if (answer != 1) {
    say(cast::阿紫, "哼，好心当成驴肝肺！错过了本姑娘，有你后悔的！");
    return Then::stay;
  }

  open_place(backdrop::破庙);
  add_person(cast::阿紫, {0, 120});
  show_place();
  she_says("这破庙阴森森的，你要在这儿练功？");
  say(cast::阿紫, "谁说练功了？是练毒。庙里蛇虫多得是，你去替我捉来，我拿它们练毒掌。");
  she_says("原来所谓陪练，是陪你捉虫子……");
  say(cast::阿紫, "捉得好，本姑娘兴许教你两手。少啰嗦，快去！");
  return leave_for(剧情_破庙_炼毒);
}

void given_the_island_token() {
  say(cast::张三,
      "哈哈，[姓名]姑娘，可算等着你了！小人张三奉岛主之命，请姑娘上[04]侠客岛[02]喝一碗腊八粥。");
  she_says("跑到海外去，就为了喝一碗粥？这粥里莫非有什么讲究？");
  say(cast::张三,
      "讲究大了！岛主每隔十年才设一回粥宴，请的都是名震一方的人物，旁人想喝还喝不上呢。");
  give(item::赏善罚恶令);
  set_flag(flag::侠客岛, 1);
  notice("获得 [04]赏善罚恶令");
  say(cast::张三, "令牌姑娘收好。几时想通了，就到[04]渡口[02]来寻我，我摆渡送姑娘上岛。");
}

void invited_to_the_manor() {
  say(cast::墨石居士,
      "丫头，且慢走。老夫听说[04]聚贤庄[02]要悄悄办一场英雄大宴，天下好汉齐聚，共商一件大事。");
  say(cast::墨石居士, "这张请帖你收着。这一章老夫写……咳，老夫看得正起劲，你可别错过。");
  give(item::聚贤庄请帖);
}

void invited_to_the_summit() {
  say(cast::墨石居士,
      "啧啧，如今江湖上谁不知[姓名]的大名？[04]华山之巅[02]又要论剑了，争的是天下第一。");
  say(cast::墨石居士, "请帖在此。老夫在书里给你留了个好位置，可别叫老夫失望。");
  give(item::华山论剑请帖);
}

// Those whose gates hold come in this order on every return to the map; only the flags, what she
// holds and her standing keep them from coming again.
Then met_on_the_road() {
  if (value_of(flag::无量山洞) == 1 && the_toad_blocks_the_way() == Then::leave) return Then::leave;
  if (within(属性::声望, 150) && !has(item::金盆洗手帖) && value_of(flag::衡山) == 0) {
    invited_to_the_ceremony();
  }
  if (within(属性::等级, 15) && within(属性::侠义, 0, 49) && value_of(flag::阿紫) == 0 &&
      阿紫_wants_a_partner() == Then::leave) {
    return Then::leave;
  }
  if (within(属性::声望, 600) && value_of(flag::侠客岛) == 0) given_the_island_token();
  if (within(属性::声望, 500) && !has(item::聚贤庄请帖) && value_of(flag::乔峰) == 0) {
    invited_to_the_manor();
  }
  if (within(属性::声望, 901) && !has(item::华山论剑请帖)) invited_to_the_summit();
  return Then::stay;
}

// --- The places that open to her at once.

struct Road {
  std::string_view place;
  const Program<void()>* leads_to;
};

// clang-format off
constexpr Road open_roads[] = {
    {"衡阳城",   &剧情_衡阳},
    {"襄阳城",   &剧情_襄阳},
    {"黑木崖",   &剧情_黑木崖},
    {"福威镖局", &剧情_福威镖局},
    {"无量山洞", &剧情_无量山洞},
    {"百花谷",   &剧情_百花谷},
    {"主角家",   &剧情_家},
    {"渡口",     &剧情_渡口},
    {"铸剑谷",   &剧情_铸剑谷},
    {"破庙",     &剧情_破庙},
    {"聚贤庄",   &剧情_聚贤庄},
    {"长白山",   &剧情_长白山},
    {"华山之巅", &剧情_华山论剑},
    {"主角门派", &剧情_主角门派},
};
// clang-format on

const Road* open_road_to(std::string_view place) {
  const auto road = std::ranges::find(open_roads, place, &Road::place);
  return road == std::end(open_roads) ? nullptr : road;
}

// --- The sects.

Then at_shaolin() {
  if (value_of(flag::少林弃徒) > 0) {
    she_says("少林寺早已将我逐出山门，何必回去自讨没趣。");
    return Then::stay;
  }
  if (主角().门派() == "少林派") {
    return leave_for(within(属性::杀孽, 20) ? 剧情_少林寺_思过 : 剧情_少林寺_日常);
  }
  return leave_for(剧情_少林寺);
}

struct GateTalk {
  std::string_view question;
  std::array<std::string_view, 3> answers;  // to join, to look round, nothing
  std::string_view strict_rules, another_sect, no_sightseers;
  // What a disciple who left the sect of her own accord is called, by which the gate knows her.
  std::string_view deserter_title;
};

bool came_back_to(const GateTalk& gate) { return 主角().称号() == gate.deserter_title; }

constexpr GateTalk wudang_gate{
    .question = "这位姑娘，上武当山来有何贵干？",
    .answers = {"我想拜入武当门下", "听说武当山景致好，来逛逛", "没什么，路过而已"},
    .strict_rules =
        "拜师可不是儿戏。祖师爷的门规森严，吃不得苦的，趁早回头。"
        "你既心意已决，便随我上山吧。",
    .another_sect = "姑娘已有师门，武当不收别派弟子，请回吧。",
    .no_sightseers = "武当是清修之地，不是游山玩水之处，请回吧。",
    .deserter_title = "武当叛徒"};

// She left the mountain of her own accord, and the gate remembers her.
constexpr GateTalk wudang_gate_again{
    .question = "咦，你不是当日自己下山去的那位？今日又回武当山来做什么？",
    .answers = {"我想重回武当门下", "回来看看旧时的山路", "没什么，路过而已"},
    .strict_rules = "回不回得了门墙，得太师父说了算。你既心意已决，便随我上山吧。",
    .another_sect = "你如今已投了别派，武当容不下你，请回吧。",
    .no_sightseers = "你既已下了山，就别再回来闲逛了，请回吧。"};

constexpr GateTalk huashan_gate{
    .question = "在下华山梁发。姑娘上华山来，所为何事？",
    .answers = {"我想拜入华山门下", "久闻华山险峻，上来开开眼界", "没什么，路过而已"},
    .strict_rules = "师父门规极严，入了门便要守规矩，半点马虎不得。你若想好了，就随我来。",
    .another_sect = "姑娘身在别派，华山不便收留，请回吧。",
    .no_sightseers = "华山近来不太平，闲人少来为妙，姑娘请回。",
    .deserter_title = "华山叛徒"};

constexpr GateTalk huashan_gate_again{
    .question = "是你？当日不告而别，今日又回华山来做什么？",
    .answers = {"我想重回华山门下", "回来看看旧时的山路", "没什么，路过而已"},
    .strict_rules = "师父肯不肯再收你，梁某可说了不算。你若想好了，就随我去见师父。",
    .another_sect = "你如今身在别派，华山不便再收留你，请回吧。",
    .no_sightseers = "华山近来不太平，你既已下山，就少回来为妙，请回。"};

// A sect takes her in while she has none, or belongs to 明教 alone. The three answers stand
// without the question over them, which would push the last one out of sight.
Then at_the_gate(const Person& disciple, const GateTalk& talk, const Program<void()>& sect) {
  say(disciple, talk.question);
  const int answer = ask(
      disciple, "",
      {std::string(talk.answers[0]), std::string(talk.answers[1]), std::string(talk.answers[2])});
  if (answer == 1) {
    const std::string hers = 主角().门派();
    if (hers == "无门派" || hers == "明教") {
      say(disciple, talk.strict_rules);
      return leave_for(sect);
    }
    say(disciple, talk.another_sect);
  }
  if (answer == 2) say(disciple, talk.no_sightseers);
  return Then::stay;
}

// The Wudang stage of a heroine whom the old master made head of the sect.
constexpr int wudang_head = 5;

Then at_wudang() {
  if (value_of(flag::武当弃徒) > 0) {
    she_says("武当派早已不认我这个弟子，这山门我是进不去了。");
    return Then::stay;
  }
  // The old master may make a heroine of another sect head of Wudang: the sect she claims stays,
  // and her own disciples do not stop her at the gate.
  if (主角().门派() == "武当派" || value_of(flag::武当派) == wudang_head) {
    return leave_for(剧情_武当派);
  }
  return at_the_gate(cast::武当弟子, came_back_to(wudang_gate) ? wudang_gate_again : wudang_gate,
                     剧情_武当派);
}

// She may have beaten him already, in the bamboo lane of 襄阳, where he walked out on 左冷禅.
void 封不平_is_sent_for() {
  const bool beaten_in_the_lane = 主角()[属性::越女剑] == 2;
  say(cast::封不平, beaten_in_the_lane ? "又是你这丫头！你身上带着五岳令，左冷禅倒差起你来了？"
                                       : "站住！你身上带着五岳令，是左冷禅差你来的？");
  she_says("正是。左盟主请前辈移步嵩山，有要事相商。");
  say(cast::封不平, beaten_in_the_lane
                        ? "哼，绿竹巷那一阵是封某大意了。左冷禅想借我的剑，先让我把那一阵找回来！"
                        : "哼，左冷禅想借我的剑，也得看他派来的人有几斤几两。");
  she_says(beaten_in_the_lane ? "前辈若还不服，晚辈再陪前辈走几招便是。"
                              : "前辈若信不过，不妨亲手掂量掂量。");
  say(cast::封不平, "好大的口气！剑宗的剑，可不是摆着给人看的。");
  she_says("那晚辈就斗胆领教了。");
}

Then at_huashan() {
  if (value_of(flag::华山弃徒) > 0) {
    she_says("华山派早已与我恩断义绝，还是别去碰钉子了。");
    return Then::stay;
  }
  if (主角().门派() == "华山派") return leave_for(剧情_华山派);
  if (has(item::五岳令) && value_of(flag::左冷禅) == 5) {
    封不平_is_sent_for();
    if (!battle(战斗_主地图_封不平)) return Then::leave;
    say(cast::封不平, "好，后生可畏！我这就动身上嵩山，倒要瞧瞧左冷禅打的什么算盘。");
    set_flag(flag::左冷禅, 6);
    return Then::stay;
  }
  return at_the_gate(cast::梁发, came_back_to(huashan_gate) ? huashan_gate_again : huashan_gate,
                     剧情_华山派);
}

Then at_the_cult_headquarters() {
  if (value_of(flag::明教) == 1) {
    if (has(item::倚天剑)) return leave_for(剧情_明教);
    she_says("光明顶一战之后，明教总坛只剩一片废墟，再去也看不到什么了。");
    return Then::stay;
  }
  if (within(属性::等级, 30, 100)) return leave_for(剧情_明教_山道);
  say(cast::明教弟子, "站住！明教圣地，外人不得擅闯。就凭你这点本事，趁早下山去吧！");
  return Then::stay;
}

Then at_songshan() {
  if (value_of(flag::五岳掌门) > 0) {
    say(cast::嵩山弟子, "家师抱病在床，无力拜见掌门，掌门请回吧。");
    return Then::stay;
  }
  if (主角().门派() == "华山派") {
    say(cast::嵩山弟子, "五岳剑派弟子，没有盟主召见，不得擅上嵩山。请回吧。");
    return Then::stay;
  }
  if (value_of(flag::左冷禅) == 0) {
    say(cast::嵩山弟子, "我家左盟主武功盖世，雄才大略，五岳剑派迟早都要听他号令！");
  }
  return leave_for(剧情_嵩山派);
}

// --- The side places that ask for something first.

Then at_wanjie_valley() {
  if (value_of(flag::万劫谷) != 0 || !within(属性::等级, 20, 100)) {
    say(cast::钟万仇, "万劫谷不欢迎外人！快走快走，再东张西望，别怪我不客气！");
    return Then::stay;
  }
  say(cast::华赫艮, "姑娘请留步。在下华赫艮，大理人氏。我家小王子被困在万劫谷中，凶多吉少。");
  say(cast::华赫艮, "姑娘可愿助我一臂之力，把他救出来？");
  const int answer =
      ask(cast::华赫艮, "", {"我从谷口正面闯进去", "我随你从地道潜进牢房", "这趟浑水我不蹚"});
  set_flag(flag::万劫谷, 1);
  if (answer == 1) {
    add(属性::侠义, 5);
    return leave_for(剧情_万劫谷_谷口);
  }
  if (answer == 2) {
    add(属性::侠义, 10);
    return leave_for(剧情_万劫谷_牢房);
  }
  add(属性::侠义, -10);
  say(cast::华赫艮, "唉，人各有志，不敢勉强。");
  return Then::stay;
}

Then at_tianlong_temple() {
  if (value_of(flag::天龙寺) != 0 || !within(属性::等级, 26, 100)) {
    say(cast::天龙寺僧人, "阿弥陀佛。本寺近日闭门清修，不接待香客，施主请回。");
    return Then::stay;
  }
  say(cast::天龙寺僧人, "阿弥陀佛。女施主，有位吐蕃来的大师上门，非要本寺交出秘传剑谱不可。");
  const int answer = ask(cast::天龙寺僧人, "女施主可愿援手，助本寺渡过此劫？",
                         {"义不容辞，我这就去", "我还有事，告辞了"});
  set_flag(flag::天龙寺, 1);
  if (answer == 1) {
    add(属性::侠义, 5);
    return leave_for(剧情_天龙寺);
  }
  add(属性::侠义, -5);
  return Then::stay;
}

Then at_the_sword_tomb() {
  if (value_of(flag::剑冢) == 0 && within(属性::等级, 20, 100)) return leave_for(剧情_剑冢_救雕);
  return leave_for(剧情_剑冢);
}

// Of flag::昆仑派: she killed the master and his wife in their own hall.
constexpr int kunlun_couple_killed = 2;

Then at_kunlun() {
  const int kunlun = value_of(flag::昆仑派);
  if (kunlun != 0 || !within(属性::医疗, 80, 100)) {
    say(cast::昆仑弟子, kunlun == kunlun_couple_killed
                            ? "师父师娘都死在你手里，你还有脸上昆仑山？昆仑派与你势不两立，滚！"
                            : "昆仑派近日有事，谢绝外客，姑娘请回吧。");
    return Then::stay;
  }
  say(cast::昆仑弟子, "唉，师娘身中奇毒，一张脸肿得不成样子，请遍了名医都束手无策……");
  she_says("我略通医术，不如让我替你师娘瞧一瞧？");
  say(cast::昆仑弟子, "当真？那可太好了！姑娘快随我上山！");
  return leave_for(剧情_昆仑派);
}

// Until she has reported to the escort agency the door stays shut. Then she tells the guard why
// she has come, and once that business is settled she walks in unchallenged.
Then at_qingcheng() {
  const int chain = value_of(flag::林平之);
  if (chain <= 3) say(cast::青城弟子, "青城派重地，闲杂人等不得入内！");
  if (chain == 3) she_says("我是来替福威镖局讨个公道的，让开！");
  if (chain >= 3) return leave_for(剧情_青城派);
  return Then::stay;
}

// --- The roadside spots.

// Which fight a roll from 1 to 9 brings: each row holds the rolls up to its own, and a row without
// a fight is the old master's.
struct Ambush {
  int up_to;
  const Program<战斗结果()>* fight;
};
constexpr Ambush common_spot[] = {
    {3, &战斗_主地图_老虎}, {5, &战斗_主地图_毛贼}, {7, &战斗_主地图_恶贼}, {9, nullptr}};
constexpr Ambush rare_spot[] = {{6, &战斗_主地图_恶霸}, {9, nullptr}};

Then waylaid(std::span<const Ambush> spot) {
  const int dice = roll(1, 9);
  const Ambush& ambush =
      *std::ranges::find_if(spot, [dice](const Ambush& row) { return dice <= row.up_to; });
  if (!ambush.fight) return leave_for(剧情_墨叟劫道);
  if (!battle(*ambush.fight)) return Then::leave;
  add(属性::杀孽, 1);
  return Then::stay;
}

// --- The hub.

Then visit(const std::string& place) {
  if (place == "少林寺") return at_shaolin();
  if (place == "武当派") return at_wudang();
  if (place == "华山派") return at_huashan();
  if (place == "明教总坛") return at_the_cult_headquarters();
  if (place == "万劫谷") return at_wanjie_valley();
  if (place == "天龙寺") return at_tianlong_temple();
  if (place == "剑冢") return at_the_sword_tomb();
  if (place == "昆仑派") return at_kunlun();
  if (place == "青城派") return at_qingcheng();
  if (place == "嵩山派") return at_songshan();
  if (place == "战斗1") return waylaid(common_spot);
  if (place == "战斗2") return waylaid(rare_spot);
  // A word that no button of the map sends, such as one that an earlier place left on its way.
  she_says("[03]" + place + "[02]？这里好像什么都还没准备好，不如改日再来吧。");
  return Then::stay;
}

void on_the_map() {
  show_the_own_sect_button();
  show_her_home_button();
  clear_stage();
  场景系统_显示主地图地点(true);
  show_place();
  if (met_on_the_road() == Then::leave) return;

  for (;;) {
    const std::string clicked = next_click();
    if (const Road* road = open_road_to(clicked)) return go_to(*road->leads_to);
    if (visit(clicked) == Then::leave) return;
  }
}

}  // namespace

void load_world_map() { GF::define(剧情_主地图, on_the_map); }

}  // namespace lanchuan
