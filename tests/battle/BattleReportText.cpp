#include "tests/battle/BattleReportText.h"

namespace battle_test {

std::string effect(const std::string& target, int deltaHp, int reaction, bool dies) {
  return "{\"targetName\":\"" + target + "\",\"deltaHp\":" + std::to_string(deltaHp) +
         ",\"targetUsedSkillXmlId\":" + std::to_string(reaction) + ",\"isTargetDie\":" + (dies ? "true" : "false") +
         "}";
}

namespace {
// An action's keys without its closing brace, so a chain can add "next".
std::string openAction(const std::string& type, const std::string& actor, int skill, const std::string& effects,
                       const std::string& buffs) {
  std::string text = "{\"actionType\":\"" + type + "\",\"actorName\":\"" + actor +
                     "\",\"skillXmlId\":" + std::to_string(skill);
  if (!effects.empty()) text += ",\"effectList\":" + effects;
  if (!buffs.empty()) text += ",\"buffList\":" + buffs;
  return text;
}
}  // namespace

std::string action(const std::string& type, const std::string& actor, int skill, const std::string& effects,
                   const std::string& buffs) {
  return openAction(type, actor, skill, effects, buffs) + "}";
}

std::string chain(const std::vector<std::string>& actions) {
  // Each action is a closed object: reopen it to hang the rest of the chain on.
  std::string text;
  for (size_t i = 0; i < actions.size(); ++i) {
    std::string head = actions[i].substr(0, actions[i].size() - 1);
    text += i + 1 < actions.size() ? head + ",\"next\":" : actions[i];
  }
  text.append(actions.empty() ? 0 : actions.size() - 1, '}');
  return text;
}

std::string list(const std::vector<std::string>& items) {
  std::string text = "[";
  for (size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
  return text + "]";
}

std::string round(int number, const std::string& actions) {
  std::string text = "{\"roundNum\":" + std::to_string(number);
  if (!actions.empty()) text += ",\"actionResultList\":" + actions;
  return text + "}";
}

std::string Report::officer(int xmlId, int eachGroup, int starLevel) {
  std::string n = std::to_string(eachGroup);
  return "{\"xmlId\":" + std::to_string(xmlId) + ",\"namePosition\":1,\"level\":12,\"hp\":300,\"isDead\":false," +
         "\"archerNum\":" + n + ",\"footmanNum\":" + n + ",\"riderNum\":" + n + ",\"specialNum\":" + n +
         ",\"skills\":[3001],\"equipList\":[{\"xmlId\":101,\"level\":2,\"durability\":5,\"enchantingSkills\":[]}]" +
         ",\"officerStar\":{\"starLevel\":" + std::to_string(starLevel) + ",\"starSkills\":[11]}" +
         ",\"skillEnhance\":{\"hpEnhanceRate\":0.5}}";
}

std::string Report::user(int id, const std::string& name, int country) {
  return "{\"id\":" + std::to_string(id) + ",\"name\":" + name +
         ",\"image\":\"http://127.0.0.1/a.png\",\"country\":" + std::to_string(country) + "}";
}

std::string Report::text() const {
  return "{\"battleResult\":{" + extra + "\"battleType\":" + battleType + ",\"backGround\":" + backGround +
         ",\"roundResultList\":" + rounds + ",\"attackOfficer\":" + attackOfficer +
         ",\"defenceOfficer\":" + defenceOfficer + ",\"attackUser\":" + attackUser +
         ",\"defenceUser\":" + defenceUser +
         ",\"isAttackerBattleWin\":true,\"attackerFriendsCount\":20,\"defenderFriendsCount\":-3"
         ",\"attackHasHeroFlag\":true,\"defenceHasHeroFlag\":false}}";
}

}  // namespace battle_test
