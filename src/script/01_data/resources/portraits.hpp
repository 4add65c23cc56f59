// The portraits. A new heroine may choose any of the first 98. The ages are what the picture should
// suggest.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan {
namespace portrait {

constexpr ResourceId numbered(std::uint32_t number) { return ResourceId{0x56020000 + number}; }
// A new heroine chooses among those numbered from 1 to this, and keeps her choice.
inline constexpr std::uint32_t choosable = 98;
constexpr bool is_choosable(ResourceId portrait) {
  return numbered(1) <= portrait && portrait <= numbered(choosable);
}

// The heroine as a new game shows her: a village girl of sixteen.
inline constexpr ResourceId 主角{0x56020001};
// Man, 50, a grasping doctor; also the doctor of 衡阳.
inline constexpr ResourceId 大夫{0x56020002};
// Woman, 40, the heroine's ailing mother, a villager.
inline constexpr ResourceId 母亲{0x56020003};
// The tiger.
inline constexpr ResourceId 老虎{0x56020004};
// Man, 70, a kindly senior monk: the prologue's teacher, 玄苦, and 玄慈 at 光明顶.
inline constexpr ResourceId 玄苦{0x56020005};
// Woman, 16, a timid novice nun of 恒山.
inline constexpr ResourceId 仪琳{0x56020006};
// Man, 35, a grinning rake with a sabre.
inline constexpr ResourceId 田伯光{0x56020007};
// Man, 17, a sly pedlar.
inline constexpr ResourceId 小宝货郎{0x56020008};
// Man, 45, the burly master of the martial hall.
inline constexpr ResourceId 武馆馆主{0x56020009};
// Man, 50, the scholarly head of 华山.
inline constexpr ResourceId 岳不群{0x5602000a};
// Man, 25, the carefree eldest disciple of 华山.
inline constexpr ResourceId 令狐冲{0x5602000b};
// Man, 20, a monkey-faced, cheerful disciple of 华山.
inline constexpr ResourceId 陆大有{0x5602000c};
// Man, 28, a big, steady disciple of 华山.
inline constexpr ResourceId 梁发{0x5602000d};
// Woman, 17, the lively daughter of 岳不群.
inline constexpr ResourceId 岳灵珊{0x5602000e};
// Man, 19, the fine-featured heir of an escort agency.
inline constexpr ResourceId 林平之{0x5602000f};
// Man, 85, a gaunt hermit swordsman.
inline constexpr ResourceId 风清扬{0x56020010};
// The great eagle.
inline constexpr ResourceId 巨雕{0x56020011};
// The python of the sword tomb and the temple's viper.
inline constexpr ResourceId 蟒蛇{0x56020012};
// Man, 60, an ugly hunchbacked outlaw.
inline constexpr ResourceId 木高峰{0x56020013};
// Man, 45, the wounded head of an escort agency.
inline constexpr ResourceId 林震南{0x56020014};
// Woman, 30, a beautiful, cruel Taoist nun.
inline constexpr ResourceId 李莫愁{0x56020015};
// Woman, 18, gentle, in green.
inline constexpr ResourceId 程英{0x56020016};
// Man, 60, a haughty recluse in a scholar's cap.
inline constexpr ResourceId 黄药师{0x56020017};
// The vermilion toad.
inline constexpr ResourceId 莽牯朱蛤{0x56020018};
// Man, 50, a proud monk from Tibet.
inline constexpr ResourceId 鸠摩智{0x56020019};
// Man, 85, the abbot of 天龙寺, half of his face withered.
inline constexpr ResourceId 枯荣大师{0x5602001a};
// Man, 45, a big-headed, bristling villain.
inline constexpr ResourceId 南海鳄神{0x5602001b};
// Man, 60, a fallen prince with a scarred, rigid face.
inline constexpr ResourceId 段延庆{0x5602001c};
// Man, 45, weathered: the swordsman 封不平 and the envoy 华赫艮.
inline constexpr ResourceId 封不平{0x5602001d};
// Man, 25, a rank-and-file monk of 少林 or 天龙寺.
inline constexpr ResourceId 少林僧{0x5602001e};
// Man, 85, rosy, tousled and childlike.
inline constexpr ResourceId 周伯通{0x5602001f};
// Man, 40, the plump, smiling envoy of 侠客岛.
inline constexpr ResourceId 张三{0x56020020};
// Man, 100, the serene white-bearded founder of 武当.
inline constexpr ResourceId 张三丰{0x56020021};
// Man, 36, a melancholy wanderer, grey at the temples.
inline constexpr ResourceId 杨过{0x56020022};
// Woman, 55, a hot-tempered senior nun of 恒山.
inline constexpr ResourceId 定逸师太{0x56020023};
// Man, masked: every hired assassin, and the henchmen of 左冷禅.
inline constexpr ResourceId 杀手{0x56020024};
// Man, 55, the cold, ambitious head of 嵩山.
inline constexpr ResourceId 左冷禅{0x56020025};
// Man, 22, a disciple of 衡山, 武当, 昆仑, 青城 or 嵩山.
inline constexpr ResourceId 门派弟子{0x56020026};
// Man, 40, long-faced and surly: 钟万仇, a sentry of 明教, 匪兵甲.
inline constexpr ResourceId 匪兵甲{0x56020027};
// Man, 50, the small, sour Taoist head of 青城.
inline constexpr ResourceId 余沧海{0x56020028};
// Woman, 16, an impish poisoner in purple.
inline constexpr ResourceId 阿紫{0x56020029};
// Man, 65, a dissolute Taoist elder of 泰山.
inline constexpr ResourceId 玉机子{0x5602002a};
// Woman, 45, a painted brothel keeper.
inline constexpr ResourceId 老鸨{0x5602002b};
// Man, 55, the mild eldest disciple of 武当, a Taoist.
inline constexpr ResourceId 宋远桥{0x5602002c};
// Man, 45, a haggard, square-jawed disciple of 武当.
inline constexpr ResourceId 俞岱岩{0x5602002d};
// Man, 30, a scholarly disciple of 武当.
inline constexpr ResourceId 张翠山{0x5602002e};
// Man, 22, the handsome, vain son of 宋远桥.
inline constexpr ResourceId 宋青书{0x5602002f};
// Woman, 19, a clever Mongol princess.
inline constexpr ResourceId 赵敏{0x56020030};
// Man, 55, her gloomy, wrinkled swordsman.
inline constexpr ResourceId 阿大{0x56020031};
// Man, 50, her bald, sinewy servant.
inline constexpr ResourceId 阿二{0x56020032};
// Man, 45, her brawny boxer.
inline constexpr ResourceId 阿三{0x56020033};
// Man, 30, a turbaned underling: a cultist of 明教, a guard of 嵩山, 匪兵乙.
inline constexpr ResourceId 匪兵乙{0x56020034};
// Man, 90, the frail monk who sweeps the scripture hall.
inline constexpr ResourceId 无名僧{0x56020035};
// Man, 40, the petty monk who oversees penance.
inline constexpr ResourceId 缘根{0x56020036};
// Man, 70, the abbot of 少林 in his own hall.
inline constexpr ResourceId 玄慈{0x56020037};
// Woman, 96, with a child's face and imperious eyes.
inline constexpr ResourceId 天山童姥{0x56020038};
// Woman, ageless, veiled in white.
inline constexpr ResourceId 李秋水{0x56020039};
// Man, 30, a square-faced, bearded hero.
inline constexpr ResourceId 乔峰{0x5602003a};
// Man, 45, a bluff fighting man: a bystander, the manor's lord 游驹, 匪兵丙.
inline constexpr ResourceId 匪兵丙{0x5602003b};
// Man, 55, the elegant, henpecked head of 昆仑.
inline constexpr ResourceId 何太冲{0x5602003c};
// Woman, 50, the pitiless abbess of 峨眉, with drooping brows.
inline constexpr ResourceId 灭绝师太{0x5602003d};
// Man, 90, the white-bearded master of the island.
inline constexpr ResourceId 侠客岛主{0x5602003e};
// Woman, 22, the concubine of 何太冲, swollen and dark with poison.
inline constexpr ResourceId 五姑娘_病中{0x5602003f};
// The same woman cured and pretty; the two are cross-faded, so they must line up.
inline constexpr ResourceId 五姑娘{0x56020040};
// Woman, 55, the tall, jealous wife of 何太冲.
inline constexpr ResourceId 班淑娴{0x56020041};
// Man, 65, a gruff hall master of 黑木崖.
inline constexpr ResourceId 风雷堂主{0x56020042};
// Man, 55, the bold lieutenant of 任我行.
inline constexpr ResourceId 向问天{0x56020043};
// Man, 60, the wild-maned deposed lord of 黑木崖.
inline constexpr ResourceId 任我行{0x56020044};
// Man, 30, a bearded, richly dressed steward.
inline constexpr ResourceId 杨莲亭{0x56020045};
// Man, 40, the lord of 黑木崖, powdered and gowned at his embroidery.
inline constexpr ResourceId 东方不败{0x56020046};
// The same, transformed for battle: a dazzling beauty in crimson.
inline constexpr ResourceId 东方不败_红妆{0x56020047};
// Man, 65, a schemer in a monk's habit.
inline constexpr ResourceId 成昆{0x56020048};
// Man, 60, a bony elder of 崆峒.
inline constexpr ResourceId 唐文亮{0x56020049};
// Man, 45, a handsome, world-weary envoy of 明教.
inline constexpr ResourceId 杨逍{0x5602004a};
// Man, 70, a lord of 明教 with white brows and a hooked nose.
inline constexpr ResourceId 殷天正{0x5602004b};
// Man, 50, a lord of 明教, pallid and bat-like.
inline constexpr ResourceId 韦一笑{0x5602004c};
// Man, 50, a taciturn officer of 明教.
inline constexpr ResourceId 冷谦{0x5602004d};
// Man, 22, the open-faced young leader of 明教.
inline constexpr ResourceId 张无忌{0x5602004e};
// Man, 65, the shabby, sad fiddler who heads 衡山.
inline constexpr ResourceId 莫大{0x5602004f};
// The white ape.
inline constexpr ResourceId 白猿{0x56020050};
// Man, 70, the teller of the tale, an ink-stained scholar; fights as 墨叟.
inline constexpr ResourceId 墨石居士{0x56020051};
// Man, 40, a red-nosed gossip at the inn.
inline constexpr ResourceId 酒客{0x56020052};
// Man, 22, the inn's waiter in a cloth cap; also its bouncer.
inline constexpr ResourceId 店小二{0x56020053};
// Man, 40, a hot-headed Taoist of 泰山.
inline constexpr ResourceId 泰山道长{0x56020054};
// Man, 50, a down-at-heel scholar and drinker.
inline constexpr ResourceId 祖千秋{0x56020055};
// Man, 60, the red-faced Taoist head of 泰山.
inline constexpr ResourceId 天门道长{0x56020056};
// Man, 55, a fat, smiling elder of the beggars.
inline constexpr ResourceId 彭长老{0x56020057};
// Man, 50, a portly gentleman of 衡山 in silk.
inline constexpr ResourceId 刘正风{0x56020058};
// Man, 65, a lean zither player in black.
inline constexpr ResourceId 曲洋{0x56020059};
// Man, 20, an honest peasant in prison rags.
inline constexpr ResourceId 狄云{0x5602005a};
// Man, 80, a bamboo weaver and musician.
inline constexpr ResourceId 绿竹翁{0x5602005b};
// Man, 38, an unkempt, long-haired prisoner.
inline constexpr ResourceId 丁典{0x5602005c};
// Man, 50, the corrupt governor of 襄阳 in an official's hat.
inline constexpr ResourceId 吕文德{0x5602005d};
// Man, 30, a helmeted soldier.
inline constexpr ResourceId 官兵{0x5602005e};
// Man, 25, a rat-faced footpad.
inline constexpr ResourceId 毛贼{0x5602005f};
// Man, 35, a scarred robber.
inline constexpr ResourceId 恶贼{0x56020060};
// Man, 40, a huge, bald bully.
inline constexpr ResourceId 恶霸{0x56020061};
// Man, 45, the thin, moustached envoy of 嵩山.
inline constexpr ResourceId 费斌{0x56020062};
// Woman, 16, an artless shepherdess in green.
inline constexpr ResourceId 阿青{0x56020063};

}  // namespace portrait
}  // namespace lanchuan
