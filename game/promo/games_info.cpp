/*
 * Builds a record from moved-in parts and finds the shared one through the current process
 * context.
 */
#include "game/promo/games_info.h"

#include <utility>

#include "engine/core/process_context.h"

GamesInfo::GamesInfo(std::vector<GamesData> gamesData, AdsData adsData)
    : gamesData(std::move(gamesData)), adsData(std::move(adsData)) {}

GamesInfo& GamesInfo::Instance() { return engine::ProcessContext::current().single<GamesInfo>(); }
