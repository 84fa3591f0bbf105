/*
 * Ties the single LogEvents object to the current process context.
 */
#include "game/core/log_events.h"

#include "engine/core/process_context.h"

LogEvents& LogEvents::Instance() { return engine::ProcessContext::current().single<LogEvents>(); }
