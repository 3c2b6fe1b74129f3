/*
 * Names the test groups that ContrastTestCtr keeps in its fields and compares in its switches. The
 * numbers are implicit and count from 0, so `none` is what a value-initialised field holds, and a
 * new group belongs at the end of its list.
 */
#pragma once

namespace vialmix {

// The groups of each A/B test. Analytics report their numbers, so the order is fixed.

enum class ContrastTestType_Hint { none, origin, contrast };
enum class ContrastTestType_Bottle { none, origin, contrast };
enum class ContrastTestType_Ball { none, origin, contrast };
enum class ContrastTestType_Wh { none, origin, contrast };
enum class ContrastTestType_Full { none, origin, contrast, contrast_new };
enum class ContrastTestType_NoInternet { none, origin, contrast, other };
enum class ContrastTestType_Bg { none, origin, contrast, other };
enum class ContrastTestType_Wh2 { none, origin, contrast, other };
enum class ContrastTestType_v30 { none, origin, contrast_spin, contrast_10, contrast_spin10 };
enum class ContrastTestType_5 { none, origin, contrast_A, contrast_B, contrast_All };
// Groups overlap in what they switch on, and contrast_all is 6 with contrast_3 after it at 7, so
// test for membership in a list, not for a range.
enum class ContrastTestType_skinRoll {
    none,
    origin,
    contrast,
    contrast_shop,
    contrast_actAndShop,
    contrast_first,
    contrast_all,
    contrast_3
};
// The setting "water_group" is cast to this type: 3 is contrast_waterBtn, 4 contrast_waterIn and 5
// contrast_waterAll. Moving one changes what an existing setting means.
enum class ContrastTestType_v33 {
    none,
    origin,
    contrast_bonus,
    contrast_waterBtn,
    contrast_waterIn,
    contrast_waterAll
};
enum class ContrastTestType_v35 {
    none,
    origin,
    contrast_flip,
    contrast_one,
    contrast_gzskin,
    contrast_bg,
    contrast_rank,
    contrast_all
};
enum class ContrastTestType_v37 { none, origin, contrast_battle, contrast_aotu, contrast_all };
enum class ContrastTestType_v38 { none, origin, contrast_rank, contrast_tw };
enum class ContrastTestType_v39 {
    none,
    origin,
    contrast_BuyTool,
    contrast_Hints,
    contrast_PK,
    contrast_FlipTube
};
enum class ContrastTestType_v40 { none, origin, contrast_PK, contrast_Tip, all };

} // namespace vialmix
