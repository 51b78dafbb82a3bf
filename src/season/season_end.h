#pragma once

/// All that follows the last fixture: honours and prize money, ageing, everybody's contracts, promotion and relegation.
void end_season();
