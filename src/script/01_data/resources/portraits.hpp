// The portraits. A new heroine may choose any of the first 98.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan {
namespace portrait {

inline constexpr ResourceId 主角{0x56020001};  // the heroine
inline constexpr ResourceId 大夫{0x56020002};  // a town doctor, and the prologue's quack
inline constexpr ResourceId 母亲{0x56020003};  // the heroine's mother
inline constexpr ResourceId 老虎{0x56020004};
inline constexpr ResourceId 玄苦{0x56020005};      // the prologue's old monk; also fights as 玄慈
inline constexpr ResourceId 仪琳{0x56020006};      // a young nun
inline constexpr ResourceId 田伯光{0x56020007};    // a rakish swordsman
inline constexpr ResourceId 小宝货郎{0x56020008};  // a sly young pedlar
inline constexpr ResourceId 武馆馆主{0x56020009};
inline constexpr ResourceId 岳不群{0x5602000a};  // Huashan's scholarly master
inline constexpr ResourceId 令狐冲{0x5602000b};  // Huashan's carefree eldest disciple
inline constexpr ResourceId 陆大有{0x5602000c};  // a monkeyish Huashan disciple
inline constexpr ResourceId 梁发{0x5602000d};    // a steady Huashan disciple
inline constexpr ResourceId 岳灵珊{0x5602000e};  // the master's daughter
inline constexpr ResourceId 林平之{0x5602000f};  // the escort agency's young heir
inline constexpr ResourceId 风清扬{0x56020010};  // an aged hermit swordsman
inline constexpr ResourceId 巨雕{0x56020011};
inline constexpr ResourceId 蟒蛇{0x56020012};
inline constexpr ResourceId 木高峰{0x56020013};  // a hunchbacked old villain
inline constexpr ResourceId 林震南{0x56020014};  // the escort agency's head
inline constexpr ResourceId 李莫愁{0x56020015};  // a beautiful, cruel Taoist nun
inline constexpr ResourceId 程英{0x56020016};    // a gentle young woman
inline constexpr ResourceId 黄药师{0x56020017};  // an aloof recluse
inline constexpr ResourceId 莽牯朱蛤{0x56020018};
inline constexpr ResourceId 鸠摩智{0x56020019};    // a foreign monk
inline constexpr ResourceId 枯荣大师{0x5602001a};  // an ancient monk, half withered
inline constexpr ResourceId 南海鳄神{0x5602001b};  // a big-headed brute
inline constexpr ResourceId 段延庆{0x5602001c};    // a crippled, mask-faced prince
inline constexpr ResourceId 封不平{0x5602001d};    // a sour swordsman; also 华赫艮
inline constexpr ResourceId 少林僧{0x5602001e};
inline constexpr ResourceId 周伯通{0x5602001f};    // an old man with a child's heart
inline constexpr ResourceId 张三{0x56020020};      // the island's smiling envoy
inline constexpr ResourceId 张三丰{0x56020021};    // Wudang's centenarian founder
inline constexpr ResourceId 杨过{0x56020022};      // a weathered one-armed hero
inline constexpr ResourceId 定逸师太{0x56020023};  // a hot-tempered old nun
inline constexpr ResourceId 杀手{0x56020024};
inline constexpr ResourceId 左冷禅{0x56020025};    // Songshan's cold master
inline constexpr ResourceId 门派弟子{0x56020026};  // a disciple of any sect
inline constexpr ResourceId 匪兵甲{0x56020027};    // also 钟万仇 and a cult disciple
inline constexpr ResourceId 余沧海{0x56020028};    // Qingcheng's small, spiteful Taoist
inline constexpr ResourceId 阿紫{0x56020029};      // a mischievous girl in purple
inline constexpr ResourceId 玉机子{0x5602002a};    // an old Taoist of Taishan
inline constexpr ResourceId 老鸨{0x5602002b};
inline constexpr ResourceId 宋远桥{0x5602002c};    // Wudang's senior Taoist
inline constexpr ResourceId 俞岱岩{0x5602002d};    // a Wudang hero
inline constexpr ResourceId 张翠山{0x5602002e};    // a scholarly Wudang hero
inline constexpr ResourceId 宋青书{0x5602002f};    // a handsome young Wudang swordsman
inline constexpr ResourceId 赵敏{0x56020030};      // a Mongol princess
inline constexpr ResourceId 阿大{0x56020031};      // her mournful swordsman
inline constexpr ResourceId 阿二{0x56020032};      // her bald strongman
inline constexpr ResourceId 阿三{0x56020033};      // her scarred boxer
inline constexpr ResourceId 匪兵乙{0x56020034};    // also a Songshan disciple and a cultist
inline constexpr ResourceId 无名僧{0x56020035};    // the old monk who sweeps
inline constexpr ResourceId 缘根{0x56020036};      // the kitchen's bullying monk
inline constexpr ResourceId 玄慈{0x56020037};      // Shaolin's abbot
inline constexpr ResourceId 天山童姥{0x56020038};  // an old woman with a girl's face
inline constexpr ResourceId 李秋水{0x56020039};    // a veiled lady in white
inline constexpr ResourceId 乔峰{0x5602003a};      // the beggars' former chief
inline constexpr ResourceId 匪兵丙{0x5602003b};    // also 游驹 and other guests of the manor
inline constexpr ResourceId 何太冲{0x5602003c};    // Kunlun's master
inline constexpr ResourceId 灭绝师太{0x5602003d};  // Emei's stern abbess
inline constexpr ResourceId 侠客岛主{0x5602003e};
inline constexpr ResourceId 五姑娘_病中{
    0x5602003f};                                   // Kunlun's young mistress, swollen with poison
inline constexpr ResourceId 五姑娘{0x56020040};    // the same, cured
inline constexpr ResourceId 班淑娴{0x56020041};    // Kunlun's elder mistress
inline constexpr ResourceId 风雷堂主{0x56020042};  // an old hall master of Black Cliff
inline constexpr ResourceId 向问天{0x56020043};    // Black Cliff's bold envoy
inline constexpr ResourceId 任我行{0x56020044};    // its deposed lord
inline constexpr ResourceId 杨莲亭{0x56020045};    // its steward
inline constexpr ResourceId 东方不败{0x56020046};  // its lord, as the world knows him
inline constexpr ResourceId 东方不败_红妆{0x56020047};  // the same, in rouge and red silk
inline constexpr ResourceId 成昆{0x56020048};           // a schemer in a monk's robe
inline constexpr ResourceId 唐文亮{0x56020049};         // an elder of Kongtong
inline constexpr ResourceId 杨逍{0x5602004a};           // the Ming cult's elegant envoy
inline constexpr ResourceId 殷天正{0x5602004b};         // its white-browed eagle king
inline constexpr ResourceId 韦一笑{0x5602004c};         // its pallid bat king
inline constexpr ResourceId 冷谦{0x5602004d};           // its taciturn wanderer
inline constexpr ResourceId 张无忌{0x5602004e};         // its young leader
inline constexpr ResourceId 莫大{0x5602004f};           // Hengshan's gaunt fiddler
inline constexpr ResourceId 白猿{0x56020050};
inline constexpr ResourceId 墨石居士{0x56020051};  // the old master of the road
inline constexpr ResourceId 酒客{0x56020052};
inline constexpr ResourceId 店小二{0x56020053};
inline constexpr ResourceId 泰山道长{0x56020054};
inline constexpr ResourceId 驼背老者{0x56020055};  // 木高峰 at the inn
inline constexpr ResourceId 祖千秋{0x56020056};    // a shabby scholar of wine
inline constexpr ResourceId 彭长老{0x56020057};    // a beggar elder
inline constexpr ResourceId 刘正风{0x56020058};    // a portly gentleman and flautist
inline constexpr ResourceId 曲洋{0x56020059};      // an old zither player
inline constexpr ResourceId 狄云{0x5602005a};      // a simple country youth in prison
inline constexpr ResourceId 绿竹翁{0x5602005b};    // an old bamboo weaver
inline constexpr ResourceId 丁典{0x5602005c};      // a shaggy prisoner
inline constexpr ResourceId 吕文德{0x5602005d};    // an official
inline constexpr ResourceId 官兵{0x5602005e};
inline constexpr ResourceId 毛贼{0x5602005f};
inline constexpr ResourceId 恶贼{0x56020060};
inline constexpr ResourceId 恶霸{0x56020061};
inline constexpr ResourceId 费斌{0x56020062};  // Songshan's envoy
inline constexpr ResourceId 阿青{0x56020063};  // a shepherd girl

}  // namespace portrait
}  // namespace lanchuan
