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
/// The back office's events, and those of the level-test address apart. Test switch "analytics.upload": down, 500,
/// GameError, TokenExpire or slow.
void AddAnalytics(Service& service);
void AddAnalyticsTable(Database& database);
/// Every stored event, oldest first: its account, time in milliseconds, whether it came to the test address, and the
/// record as the game sent it.
std::vector<engine::Json> AnalyticsRecords(Database& database);
