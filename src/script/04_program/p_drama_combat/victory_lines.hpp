// What the heroine says to an opponent that she has beaten. Battles against the same foe, or
// against foes alike, share a line.
#pragma once

#include <string_view>

namespace lanchuan {
namespace victory_line {

// The prologue and the world map.
inline constexpr std::string_view 不好欺负 = "哼，本姑娘可不是好欺负的！";
// The slip from paper tiger to paper toad is the joke, so the line suits a toad alone.
inline constexpr std::string_view 纸蛤蟆 = "叫得震天响，原来是只纸老虎……不对，是只纸蛤蟆！";
// Names the foe by his surname, 封, so another opponent cannot share it.
inline constexpr std::string_view 讲理 = "封先生，剑快不算本事，讲理才算！";
// Claims a bow from the loser, so it leans on a bet made before the fight.
inline constexpr std::string_view 作揖 = "老先生，输了可要认账，该您给我作个揖了吧？";
// Speaks of practice and names nobody, so it fits any training bout.
inline constexpr std::string_view 练熟 = "呼……总算打完了，这套功夫越练越顺手！";
inline constexpr std::string_view 斤两 = "小毛贼，下回劫道前，先掂掂自己有几斤几两！";
inline constexpr std::string_view 刀疤 = "刀疤倒是不少，本事怎么没见长？";
inline constexpr std::string_view 硬茬 = "横行乡里这么久，今天总算碰上硬茬了吧？";

// 衡阳 and 襄阳.
inline constexpr std::string_view 值 = "馆主好功夫，这几两银子花得真值！";
// Mentions two wounded elders and 嵩山派, so both the scene before it and the foe's sect must match.
inline constexpr std::string_view 威风 = "欺负两位受了伤的老人家，嵩山派好大的威风！";
inline constexpr std::string_view 看人下菜碟 = "没钱住店是我不对，可看人下菜碟就是你的不对了！";
inline constexpr std::string_view 贪官 = "跟着贪官作威作福，就这点能耐？";
// Here she denies being a spy; in 谁是奸细 she turns the charge on her foe.
inline constexpr std::string_view 不是奸细 = "看清楚了，我可不是官府派来的奸细！";

// The sects.
inline constexpr std::string_view 受教 = "多谢大师手下留情，晚辈受教了。";
// Names nobody, so friendly bouts in different places can share it.
inline constexpr std::string_view 切磋 = "承让承让！改日再来切磋。";
inline constexpr std::string_view 铁板 = "仗着管人思过就作威作福，这回踢到铁板了吧？";
inline constexpr std::string_view 大门 = "拳头再硬，也砸不开武当山的大门！";
inline constexpr std::string_view 山头 = "老先生剑法老辣，可惜来错了山头。";
inline constexpr std::string_view 哭鼻子 = "承让啦！输了一场而已，回去可别哭鼻子哦。";
inline constexpr std::string_view 交情 = "田大哥，这一架打完，咱们的交情也就到头了。";
// She still speaks as his disciple, whereas 临别礼物 takes leave of the master for good.
inline constexpr std::string_view 半招 = "师父，弟子斗胆，侥幸赢了您半招。";
inline constexpr std::string_view 修心 = "道长与其争这掌门之位，不如回去好好修修心。";
inline constexpr std::string_view 说了算 = "左盟主，这江湖可不是你一个人说了算！";
// The bracketed numbers around the book's title are part of the string and go to the dialogue with
// it.
inline constexpr std::string_view 临别礼物 =
    "师父保重，这本[04]《紫霞秘籍》[02]就当是给弟子的临别礼物吧！";
inline constexpr std::string_view 恩情 = "大师伯，得罪了！武当的恩情，弟子会一辈子记着。";

// 黑木崖.
inline constexpr std::string_view 管家 = "一个管家，也敢摆教主的威风？";
inline constexpr std::string_view 绣花针 = "东方教主，您的绣花针，今天可扎不着我啦！";
inline constexpr std::string_view 护错了人 = "向右使忠心可嘉，只可惜护错了人。";
// Spoken as the leader's subordinate. 交椅 claims the leader's seat instead, so the two are not
// interchangeable.
inline constexpr std::string_view 献丑 = "教主，属下献丑了，承让承让！";
inline constexpr std::string_view 交椅 = "任教主，您老人家该歇歇了，这把交椅我来坐！";

// 明教.
inline constexpr std::string_view 骨气 = "你这份骨气，我是真心佩服。";
inline constexpr std::string_view 谁是奸细 = "鬼鬼祟祟的，到底谁才是奸细？";
inline constexpr std::string_view 嘴上功夫 = "唐前辈，您的嘴上功夫，倒比手上功夫厉害些。";
inline constexpr std::string_view 君子 = "满口仁义道德，君子二字，可不是挂在嘴上的。";
inline constexpr std::string_view 少流血 = "得罪了！我出手只为少流些血，还望见谅。";
inline constexpr std::string_view 喘口气 = "多谢方丈让我喘了口气，晚辈承让了。";
// Blames the 师太 for her bloodlust; 受人之托 apologises to one instead.
inline constexpr std::string_view 杀心 = "师太，杀心这么重，剑再利也服不了人。";
inline constexpr std::string_view 各为其主 = "张教主，你的道理我记下了，只是今日你我各为其主。";

// 万劫谷, 天龙寺, 剑冢, 百花谷 and the ferry.
inline constexpr std::string_view 叫师父 = "还想收我当徒弟？现在该你叫我一声师父啦！";
inline constexpr std::string_view 牢门 = "段先生，请让一让，这牢门我今天开定了。";
inline constexpr std::string_view 空手 = "大师远道而来，还是两手空空地回去吧。";
inline constexpr std::string_view 信子 = "嘶嘶嘶……看你还吐不吐信子！";
// Promises more practice tomorrow, so it suits a bout that can come again.
inline constexpr std::string_view 雕兄 = "雕兄，承让啦！明天咱们接着练！";
inline constexpr std::string_view 耍赖 = "老爷子，是我赢了，可不许耍赖哦！";
inline constexpr std::string_view 伤感 = "前辈的掌法好生伤感，打得我都想掉眼泪了。";

// 侠客岛, 铸剑谷, the ruined temple, 聚贤庄, 长白山, 昆仑 and 青城.
inline constexpr std::string_view 粥 = "呼……岛主这碗粥，可真不好喝啊。";
inline constexpr std::string_view 没丢脸 = "多谢岛主赐教，这回总算没给您丢脸！";
inline constexpr std::string_view 受人之托 = "师太，对不住了，我也是受人之托。";
inline constexpr std::string_view 见不得人 = "蒙着脸干坏事，难怪见不得人！";
inline constexpr std::string_view 好汉 = "欺负一个受了伤的人，算什么英雄好汉？";
inline constexpr std::string_view 拂尘 = "仙姑，拂尘收一收，火气也消一消吧。";
// Says that the foe's poison heals her, so it needs a poisonous foe.
inline constexpr std::string_view 疗伤 = "你的毒对我没用，反倒像在帮我疗伤呢！";
inline constexpr std::string_view 喝酒 = "乔大侠好掌力！今日侥幸，改天请你喝酒。";
inline constexpr std::string_view 陪夫人 = "何掌门，江湖闲事少管，回家好好陪陪夫人吧。";
inline constexpr std::string_view 冤冤相报 = "前辈，冤冤相报何时了，今天就到此为止吧。";
// Corrects 小妹妹 to 老前辈 halfway, for a foe who looks far younger than she is.
inline constexpr std::string_view 小妹妹 = "小妹妹……啊不，老前辈，得罪得罪！";
inline constexpr std::string_view 蟠桃 = "猿兄好身手！来，这颗蟠桃归你了。";
// Calls for the next one, so it fits a row of fights against disciples.
inline constexpr std::string_view 下一个 = "青城派就这点人手？下一个！";
inline constexpr std::string_view 算清 = "余掌门，林家这笔账，今天算清楚了！";

// The summit.
inline constexpr std::string_view 天下第一 = "就这点本事，也敢来争天下第一？";

}  // namespace victory_line
}  // namespace lanchuan
