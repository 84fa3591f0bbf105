#include "game/side/daily_reward.h"
#include "game/core/optional_refs.h"

#include <climits>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/process_context.h"
#include "engine/platform/log.h"
#include "game/core/save_data.h"
#include "game/side/daily_reward_file.h"
#include "engine/i18n/translate.h"

using namespace engine;

namespace {

// The calendar of this process: read from its file once, then kept here, so
// a claim counts for the run even when the file cannot be written.
struct DailyCalendarHeld {
  bool loaded = false;
  DailyCalendarState state;
  int32_t autoOpenedDay = INT32_MIN;  // the local day the panel last opened by itself
};

DailyCalendarHeld& held() {
  DailyCalendarHeld& h = ProcessContext::current().single<DailyCalendarHeld>();
  if (!h.loaded) {
    h.state = loadDailyCalendar();
    h.loaded = true;
  }
  return h;
}

Engine& engineOf(const Component& c) {
  if (Scene* s = c.gameObject().scene(); s && s->engine()) return *s->engine();
  return Engine::current();
}

}  // namespace

DailyCardLook dailyCardLook(const DailyOffer& offer, int32_t cardDay) {
  if (cardDay < offer.day) return DailyCardLook::Claimed;
  if (cardDay == offer.day) return offer.waiting ? DailyCardLook::Today : DailyCardLook::Claimed;
  return DailyCardLook::Locked;
}

void DailyReward::ops(OpTable<DailyReward>& op) {
  op("Open", &DailyReward::Open);
  op("Close", &DailyReward::Close);
  op("Claim", &DailyReward::Claim);
}

int32_t DailyReward::today() const { return localDayOf(engineOf(*this).utcNow()); }

DailyOffer DailyReward::offerNow() const { return dailyOfferFor(held().state, today()); }

void DailyReward::start() {
  DailyCalendarHeld& h = held();
  const int32_t day = today();
  if (opensByItself && dailyOfferFor(h.state, day).waiting && h.autoOpenedDay != day) {
    h.autoOpenedDay = day;
    Open();
    return;
  }
  show(day);
}

// The day may turn while the panel is open (or the clock be set): the cards
// and the button follow.
void DailyReward::update() {
  if (waitingBadge) waitingBadge->setActive(dailyOfferFor(held().state, today()).waiting);
  if (!panel || !panel->activeInHierarchy()) return;
  if (const int32_t day = today(); day != shownDay_) show(day);
}

void DailyReward::Open() {
  show(today());
  showIfSet(panel, true);
}

void DailyReward::Close() { showIfSet(panel, false); }

void DailyReward::Claim() {
  DailyCalendarHeld& h = held();
  const int32_t day = today();
  const DailyOffer offer = dailyOfferFor(h.state, day);
  if (!offer.waiting) {
    logInfo("daily reward: nothing to claim on " + dayText(day));
    show(day);
    return;
  }
  // The progress is saved before the calendar: a crash between the two
  // writes gives the gift again rather than losing it.
  payDailyGift(gifts[static_cast<size_t>(offer.day - 1)]);
  h.state = afterClaim(offer, day);
  saveDailyCalendar(h.state);
  if (coinText) coinText->setText(std::to_string(SaveData::Instance().Coins));
  show(day);
}

void DailyReward::show(int32_t day) {
  shownDay_ = day;
  const DailyOffer offer = dailyOfferFor(held().state, day);
  for (int32_t cardDay = 1; cardDay <= kDailyRewardDays; ++cardDay) {
    const DailyRewardCard& card = cards[static_cast<size_t>(cardDay - 1)];
    const DailyCardLook look = dailyCardLook(offer, cardDay);
    if (card.dayText) card.dayText->setText(engine::fillIn(engine::tr("Day %d"), {std::to_string(cardDay)}));
    if (card.giftText) card.giftText->setText(giftLabel(gifts[static_cast<size_t>(cardDay - 1)]));
    showIfSet(card.claimed, look == DailyCardLook::Claimed);
    showIfSet(card.today, look == DailyCardLook::Today);
    showIfSet(card.locked, look == DailyCardLook::Locked);
  }
  if (claimButton) claimButton->setInteractable(offer.waiting);
  showIfSet(comeBackLine, !offer.waiting);
}
