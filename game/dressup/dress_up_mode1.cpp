/*
 * Provides the one instantiation that the header's extern template promises.
 */
#include "game/dressup/dress_up_mode1.h"

#include "game/dressup/dress_up_screen_impl.h"

template class DressUpScreen<DressUpMode1>;
