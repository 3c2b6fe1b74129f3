/*
 * Builds the line that tells the player within how many spins a gift box is sure to come. A table
 * holds one sentence per language, and the English ones stand apart from it and are passed along
 * with it. Each sentence carries `{0}` for the number inside the tag that colours it, so both move
 * together to wherever a language puts them.
 */
#include "economy/wheel/SureGiftText.h"

#include "core/localisation/LanguageRows.h"

namespace vialmix {

namespace {

constexpr std::string_view kEnglish = "100 % special gift within <color=#ffc23c>{0}</color> times";
// For a count of 1 only: 1 takes "time", while 2 or 7 take "times".
constexpr std::string_view kEnglishOnce =
    "100 % special gift within <color=#ffc23c>{0}</color> time";

// Pairs of a language name and its sentence. A row has a single form for all counts, so a new one
// should read well with 1 as with 7; ending in a colon and the number, as in Romanian or Greek,
// manages that without a plural. The number may also come first, as in Japanese.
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
    {"Romanian", "Cadou special garantat. Rotiri rămase: <color=#ffc23c>{0}</color>"},
    {"Finnish", "Varma erikoislahja <color=#ffc23c>{0}</color> pyöräytyksen sisällä"},
    {"Bulgarian", "Сигурен специален подарък. Оставащи завъртания: <color=#ffc23c>{0}</color>"},
    {"Croatian", "Zajamčen poseban dar. Preostalo okretaja: <color=#ffc23c>{0}</color>"},
    {"Estonian", "Kindel erikingitus <color=#ffc23c>{0}</color> keerutuse jooksul"},
    {"Greek", "Σίγουρο ειδικό δώρο. Γύροι που μένουν: <color=#ffc23c>{0}</color>"},
    {"Icelandic", "Örugg sérgjöf. Snúningar eftir: <color=#ffc23c>{0}</color>"},
    {"Latvian", "Garantēta īpaša dāvana. Atlikušie griezieni: <color=#ffc23c>{0}</color>"},
    {"Lithuanian", "Garantuota ypatinga dovana. Liko sukimų: <color=#ffc23c>{0}</color>"},
    {"Luxembourgish", "Spezialkaddo garantéiert. Nach <color=#ffc23c>{0}</color> Mol dréinen"},
    {"SerboCroatian", "Сигуран посебан поклон. Преостало окретаја: <color=#ffc23c>{0}</color>"},
    {"Slovak", "Zaručený špeciálny darček. Zostáva točení: <color=#ffc23c>{0}</color>"},
    {"Slovenian", "Zagotovljeno posebno darilo. Še vrtljajev: <color=#ffc23c>{0}</color>"},
    {"Ukrainian", "Особливий подарунок гарантовано. Ще обертів: <color=#ffc23c>{0}</color>"},
    {"ChineseSimplified", "<color=#ffc23c>{0}</color>次内必得特别礼物"},
    {"ChineseTW", "<color=#ffc23c>{0}</color>次內必得特別禮物"},
    {"Malay", "Hadiah istimewa dijamin dalam <color=#ffc23c>{0}</color> putaran"},
};

} // namespace

// Puts no limits on `spins`, so the caller must pass a count that makes sense to a player.
std::string sureGiftText(int spins) {
    // The choice of singular or plural touches the English text alone; the rows are the same for
    // either.
    return textFromRows(kRows, spins == 1 ? kEnglishOnce : kEnglish, spins);
}

} // namespace vialmix
