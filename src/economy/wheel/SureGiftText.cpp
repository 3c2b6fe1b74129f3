#include "economy/wheel/SureGiftText.h"

#include "core/localisation/LanguageRows.h"

namespace vialmix {

namespace {

constexpr std::string_view kEnglish = "100 % special gift within <color=#ffc23c>{0}</color> times";
constexpr std::string_view kEnglishOnce =
    "100 % special gift within <color=#ffc23c>{0}</color> time";

constexpr LanguageRow kRows[] = {
    {"Danish", "100% speciel gave inden for <color=#ffc23c>{0}</color> gange"},
    {"German", "100% besonderes Geschenk innerhalb von <color=#ffc23c>{0}</color> Mal"},
    {"Vietnamese", "100% quà tặng đặc biệt trong vòng <color=#ffc23c>{0}</color> lần"},
    {"Czech", "100% speciální dárek do <color=#ffc23c>{0}</color> krát"},
    {"Russian", "100% специальный подарок в течение <color=#ffc23c>{0}</color> раз"},
    {"Swedish", "100 % specialgåva inom <color=#ffc23c>{0}</color> gånger"},
    {"Thai", "ของขวัญพิเศษ 100% ภายใน <color=#ffc23c>{0}</color> ครั้ง"},
    {"French", "100% cadeau spécial dans les <color=#ffc23c>{0}</color> fois"},
    {"Hungarian", "100% különleges ajándék <color=#ffc23c>{0}</color> alkalommal"},
    {"Japanese", "<color=#ffc23c>{0}</color>回以内の100％特別ギフト"},
    {"Hindi", "100% विशेष उपहार <color=#ffc23c>{0}</color> बार के भीतर"},
    {"Norwegian", "100% spesiell gave innen <color=#ffc23c>{0}</color> ganger"},
    {"Polish", "100% specjalny prezent w ciągu <color=#ffc23c>{0}</color> razy"},
    {"Korean", "<color=#ffc23c>{0}</color>회 이내 100% 특별 사은품"},
    {"Dutch", "100% speciaal cadeau binnen <color=#ffc23c>{0}</color> keer"},
    {"Spanish", "Regalo 100% especial dentro de <color=#ffc23c>{0}</color> veces"},
    {"Indonesian", "100% hadiah khusus dalam <color=#ffc23c>{0}</color> kali"},
    {"Arabic", "100٪ هدية خاصة خلال <color=#ffc23c>{0}</color> مرات"},
    {"Portuguesa", "100% presente especial dentro de <color=#ffc23c>{0}</color> vezes"},
    {"Italian", "Regalo speciale al 100% entro <color=#ffc23c>{0}</color> volte"},
    {"Turkeish", "<color=#ffc23c>{0}</color> defada %100 özel hediye"},
};

} // namespace

std::string sureGiftText(int spins) {
    return textFromRows(kRows, spins == 1 ? kEnglishOnce : kEnglish, spins);
}

} // namespace vialmix
