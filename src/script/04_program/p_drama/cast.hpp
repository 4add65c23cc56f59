// The people of the story as they speak: the name shown over their words, and their face. Several
// share a face, since a sect's disciples and a town's ruffians look alike.
#pragma once

#include "script/01_data/resources/portraits.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan::cast {

// Her home village.
inline constexpr Person 大夫{"大夫", portrait::大夫};
inline constexpr Person 母亲{"[姓]母", portrait::母亲};
inline constexpr Person 老僧{"老僧", portrait::玄苦};

// The road to 衡阳.
inline constexpr Person 仪琳{"仪琳", portrait::仪琳};
inline constexpr Person 田伯光{"田伯光", portrait::田伯光};

// 衡阳.
inline constexpr Person 小宝货郎{"小宝货郎", portrait::小宝货郎};
inline constexpr Person 武馆馆主{"武馆馆主", portrait::武馆馆主};
inline constexpr Person 衡山弟子{"衡山弟子", portrait::门派弟子};

// 少林寺.
inline constexpr Person 少林僧人{"僧人", portrait::少林僧};
inline constexpr Person 无名僧{"无名僧", portrait::无名僧};
inline constexpr Person 玄慈{"玄慈", portrait::玄慈};
inline constexpr Person 玄苦{"玄苦", portrait::玄苦};
inline constexpr Person 缘根{"缘根", portrait::缘根};

// 武当山, and those who come to force it.
inline constexpr Person 张三丰{"张三丰", portrait::张三丰};
inline constexpr Person 宋远桥{"宋远桥", portrait::宋远桥};
inline constexpr Person 俞岱岩{"俞岱岩", portrait::俞岱岩};
inline constexpr Person 宋青书{"宋青书", portrait::宋青书};
inline constexpr Person 张翠山{"张翠山", portrait::张翠山};
inline constexpr Person 赵敏{"赵敏", portrait::赵敏};
inline constexpr Person 阿大{"阿大", portrait::阿大};
inline constexpr Person 阿二{"阿二", portrait::阿二};
inline constexpr Person 阿三{"阿三", portrait::阿三};

// 襄阳.
inline constexpr Person 阿青{"阿青", portrait::阿青};
inline constexpr Person 左冷禅{"左冷禅", portrait::左冷禅};
inline constexpr Person 爪牙甲{"爪牙甲", portrait::杀手};
inline constexpr Person 爪牙乙{"爪牙乙", portrait::杀手};
inline constexpr Person 爪牙丙{"爪牙丙", portrait::杀手};
inline constexpr Person 爪牙丁{"爪牙丁", portrait::杀手};
inline constexpr Person 绿竹翁{"绿竹翁", portrait::绿竹翁};
inline constexpr Person 吕文德{"吕文德", portrait::吕文德};
inline constexpr Person 士兵{"士兵", portrait::官兵};
inline constexpr Person 丁典{"丁典", portrait::丁典};
inline constexpr Person 狄云{"狄云", portrait::狄云};
inline constexpr Person 老鸨{"老鸨", portrait::老鸨};
inline constexpr Person 玉机子{"玉机子", portrait::玉机子};

// The guests at the Liu mansion, the woods beyond the city, and the inn.
inline constexpr Person 刘正风{"刘正风", portrait::刘正风};
inline constexpr Person 曲洋{"曲洋", portrait::曲洋};
inline constexpr Person 费斌{"费斌", portrait::费斌};
inline constexpr Person 莫大{"莫大", portrait::莫大};
inline constexpr Person 定逸师太{"定逸师太", portrait::定逸师太};
inline constexpr Person 岳不群{"岳不群", portrait::岳不群};
inline constexpr Person 木高峰{"木高峰", portrait::木高峰};
inline constexpr Person 祖千秋{"祖千秋", portrait::祖千秋};
inline constexpr Person 天门道长{"天门道长", portrait::天门道长};
inline constexpr Person 余沧海{"余沧海", portrait::余沧海};
inline constexpr Person 彭长老{"彭长老", portrait::彭长老};
inline constexpr Person 武林豪客{"武林豪客", portrait::匪兵丙};
inline constexpr Person 店小二{"店小二", portrait::店小二};
inline constexpr Person 普通酒客{"普通酒客", portrait::酒客};
inline constexpr Person 泰山派道长{"泰山派道长", portrait::泰山道长};

// The author of the tale, who steps into it now and then.
inline constexpr Person 墨石居士{"墨石居士", portrait::墨石居士};

// Met on the world map.
inline constexpr Person 莽牯朱蛤{"莽牯朱蛤", portrait::莽牯朱蛤};
inline constexpr Person 阿紫{"阿紫", portrait::阿紫};
inline constexpr Person 张三{"张三", portrait::张三};
inline constexpr Person 封不平{"封不平", portrait::封不平};
inline constexpr Person 华赫艮{"华赫艮", portrait::封不平};
inline constexpr Person 南海鳄神{"南海鳄神", portrait::南海鳄神};
inline constexpr Person 段延庆{"段延庆", portrait::段延庆};
inline constexpr Person 鸠摩智{"鸠摩智", portrait::鸠摩智};
inline constexpr Person 枯荣大师{"枯荣大师", portrait::枯荣大师};
inline constexpr Person 游驹{"游驹", portrait::匪兵丙};
inline constexpr Person 职业杀手{"职业杀手", portrait::杀手};
inline constexpr Person 何太冲{"何太冲", portrait::何太冲};
inline constexpr Person 乔峰{"乔峰", portrait::乔峰};
inline constexpr Person 天山童姥{"天山童姥", portrait::天山童姥};
inline constexpr Person 李秋水{"李秋水", portrait::李秋水};
inline constexpr Person 钟万仇{"钟万仇", portrait::匪兵甲};
inline constexpr Person 天龙寺僧人{"僧人", portrait::少林僧};
inline constexpr Person 武当弟子{"武当弟子", portrait::门派弟子};
inline constexpr Person 梁发{"梁发", portrait::梁发};
inline constexpr Person 明教弟子{"明教弟子", portrait::匪兵甲};
inline constexpr Person 昆仑弟子{"昆仑弟子", portrait::门派弟子};
inline constexpr Person 青城弟子{"青城弟子", portrait::门派弟子};
inline constexpr Person 嵩山弟子{"嵩山弟子", portrait::匪兵乙};

// 华山.
inline constexpr Person 令狐冲{"令狐冲", portrait::令狐冲};
inline constexpr Person 陆大有{"陆大有", portrait::陆大有};
inline constexpr Person 岳灵珊{"岳灵珊", portrait::岳灵珊};
inline constexpr Person 风清扬{"风清扬", portrait::风清扬};

// On the summit of 华山.
inline constexpr Person 匪兵甲{"匪兵甲", portrait::匪兵甲};
inline constexpr Person 匪兵乙{"匪兵乙", portrait::匪兵乙};
inline constexpr Person 匪兵丙{"匪兵丙", portrait::匪兵丙};

// 黑木崖. The hall master's words go under his full rank.
inline constexpr Person 风雷堂主{"风雷堂堂主", portrait::风雷堂主};
inline constexpr Person 向问天{"向问天", portrait::向问天};
inline constexpr Person 任我行{"任我行", portrait::任我行};
inline constexpr Person 杨莲亭{"杨莲亭", portrait::杨莲亭};
inline constexpr Person 东方不败{"东方不败", portrait::东方不败};
inline constexpr Person 红妆东方不败{"东方不败", portrait::东方不败_红妆};

// 明教 and the siege of 光明顶, where the abbot wears the old monk's face.
inline constexpr Person 灭绝师太{"灭绝师太", portrait::灭绝师太};
inline constexpr Person 明教教众{"明教教众", portrait::匪兵乙};
inline constexpr Person 成昆{"成昆", portrait::成昆};
inline constexpr Person 光明顶玄慈{"玄慈", portrait::玄苦};
inline constexpr Person 唐文亮{"唐文亮", portrait::唐文亮};
inline constexpr Person 杨逍{"杨逍", portrait::杨逍};
inline constexpr Person 殷天正{"殷天正", portrait::殷天正};
inline constexpr Person 韦一笑{"韦一笑", portrait::韦一笑};
inline constexpr Person 冷谦{"冷谦", portrait::冷谦};
inline constexpr Person 张无忌{"张无忌", portrait::张无忌};
inline constexpr Person 巨雕{"巨雕", portrait::巨雕};
inline constexpr Person 怪蟒{"怪蟒", portrait::蟒蛇};
inline constexpr Person 周伯通{"周伯通", portrait::周伯通};
inline constexpr Person 杨过{"杨过", portrait::杨过};
inline constexpr Person 侠客岛岛主{"侠客岛岛主", portrait::侠客岛主};

// The escort agency.
inline constexpr Person 林平之{"林平之", portrait::林平之};

// The ruined temple.
inline constexpr Person 林震南{"林震南", portrait::林震南};
inline constexpr Person 李莫愁{"李莫愁", portrait::李莫愁};
inline constexpr Person 程英{"程英", portrait::程英};
inline constexpr Person 黄药师{"黄药师", portrait::黄药师};

// 昆仑, and the valley under its cliff.
inline constexpr Person 班淑娴{"班淑娴", portrait::班淑娴};
inline constexpr Person 五姑娘{"五姑娘", portrait::五姑娘_病中};
inline constexpr Person 五姑{"五姑", portrait::五姑娘};
inline constexpr Person 白猿{"白猿", portrait::白猿};

}  // namespace lanchuan::cast
