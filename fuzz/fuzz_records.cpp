// Every fixed-size record decoder on any bytes; the first byte picks the
// record. What decodes must encode to a record of the same size.

#include "records/histories.h"
#include "records/results.h"
#include "records/roster_records.h"
#include "records/schedule.h"
#include "records/type_of.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Anything that decodes must encode back to exactly R::kSize bytes; otherwise abort() makes the
// fuzzer record the input as a crash.
template <class R>
void roundTrip(QByteArrayView bytes)
{
    const std::optional<R> record = R::decode(bytes);
    if (record && record->encode().size() != R::kSize)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The first byte selects the record, so an empty input has nothing to test.
    if (size == 0)
        return 0;
    using namespace odra;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    // The selector byte modulo 13 picks the case: 27 gives 1, Donnees_Groupe, and 12 falls to
    // Historique_D. type_of is only decoded, not round-tripped.
    switch (data[0] % 13) {
    case 0: roundTrip<Donnees_Nom>(bytes); break;
    case 1: roundTrip<Donnees_Groupe>(bytes); break;
    case 2: roundTrip<Resultat_A>(bytes); break;
    case 3: roundTrip<Resultat_B>(bytes); break;
    case 4: roundTrip<Resultat_C>(bytes); break;
    case 5: roundTrip<Resultat_D>(bytes); break;
    case 6: roundTrip<Resultat_E>(bytes); break;
    case 7: roundTrip<Resultat_F>(bytes); break;
    case 8: roundTrip<Resultat_T>(bytes); break;
    case 9: roundTrip<delai_sauvegarde>(bytes); break;
    case 10: type_of::decode(bytes); break;
    case 11: roundTrip<Historique_B>(bytes); break;
    default: roundTrip<Historique_D>(bytes); break;
    }
    return 0;
}
