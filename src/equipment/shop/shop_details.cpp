/*
 * Binds the fields that the header's `BIND_VIEW` lines tie to named parts.
 */
#include "equipment/shop/shop_details.h"

#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"

namespace marvolune {

void ShopDetails::BindParts() { BINDER_PROLOGUE(); }

}  // namespace marvolune
