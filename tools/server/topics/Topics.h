// Each topic makes its tables and routes its paths.
#pragma once

#include "Service.h"

/// Logging in, linking other services and deleting an account.
void AddLogin(Service& service);
/// The stored save, and what the game polls.
void AddState(Service& service);
/// Game versions, the bundle list and the bundles.
void AddContent(Service& service);
/// The receipt check of store purchases, and the payment records.
void AddShop(Service& service);
/// Level files and A/B tests of them.
void AddLevelTests(Service& service);
