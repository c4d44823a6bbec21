#pragma once

#include "progression/wallet/WealthController.h"

/// Takes a price in a soft currency from the wallet, as every purchase on the screens does: nothing for a
/// negative price; the way to the shop when the balance is short while the backend is in reach; an error
/// when the wallet refuses. Answers whether the price was taken.
bool spendForPurchase(WealthController::Currency currency, int cost);
