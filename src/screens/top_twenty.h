#pragma once

enum class TopTwenty { goalkeepers, defenders, midfielders, attackers, managers };

inline void top_twenty(TopTwenty /*kind*/) {} // UNBUILT
