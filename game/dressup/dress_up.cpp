/*
 * Provides the one instantiation that the header's extern template promises.
 */
#include "game/dressup/dress_up.h"

#include "game/dressup/dress_up_screen_impl.h"

template class DressUpScreen<DressUp>;
