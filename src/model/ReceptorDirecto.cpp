/*
 * Reduces a sub-panel that feeds one receiver to that receiver's line, in memory and in the SQL
 * that picks stored lines. LineaDelReceptor alone says which line that is, and the removal, the
 * restoration and the query all follow it. Removal and restoration are the same copy, from blank
 * differentials or from the earlier ones.
 */
#include "model/ReceptorDirecto.h"

#include <QStringList>

namespace ostrane {
namespace {

/// Every line of `origen` but the receiver's goes into `destino`, and every differential that does not hold
/// it.
void CopiarLoQueNoEsDelReceptor(const std::array<DiferencialSub, MaxDiferencialesSub>& origen,
                                std::array<DiferencialSub, MaxDiferencialesSub>& destino) {
    for (int dd = 0; dd < MaxDiferencialesSub; ++dd) {
        if (!DiferencialDelReceptor(dd)) {
            destino[dd] = origen[dd];
            continue;
        }
        // The receiver's differential gets only its other lines from `origen`; its own fields,
        // such as voltage and sensitivity, stay as `destino` has them.
        for (int linea = 0; linea < MaxCircuitos; ++linea)
            if (!LineaDelReceptor(dd, linea))
                destino[dd].CircuitosSub[linea] = origen[dd].CircuitosSub[linea];
    }
}

} // namespace

bool LineaDelReceptor(int diferencial, int linea) {
    return diferencial == 0 && linea == 0;
}

bool DiferencialDelReceptor(int diferencial) {
    for (int linea = 0; linea < MaxCircuitos; ++linea)
        if (LineaDelReceptor(diferencial, linea))
            return true;
    return false;
}

void QuitarLoQueNoEsDelReceptor(DatosSubcuadro& subcuadro) {
    CopiarLoQueNoEsDelReceptor({}, subcuadro.DiferencialesSub);
}

void ReponerLoQueNoEsDelReceptor(DatosSubcuadro& subcuadro,
                                 const std::array<DiferencialSub, MaxDiferencialesSub>& antes) {
    CopiarLoQueNoEsDelReceptor(antes, subcuadro.DiferencialesSub);
}

QString LineasImpresasSubcuadroIga() {
    // The receiver's lines as stored, numbered from 1; directness as the documents choose their diagram.
    QStringList delReceptor;
    for (int dd = 0; dd < MaxDiferencialesSub; ++dd)
        for (int linea = 0; linea < MaxCircuitos; ++linea)
            if (LineaDelReceptor(dd, linea))
                delReceptor << QString("(%1, %2)").arg(dd).arg(linea + 1);
    // IFNULL makes a sub-panel with no feeder row, or with a null flag, count as not direct, so
    // all its lines are kept. For a direct one the list of pairs leaves just (0, 1).
    return "(SELECT * FROM SubcuadroIga l WHERE IFNULL((SELECT c.DirectoReceptor FROM CabeceraSubcuadroIga c"
           " WHERE c.IdProyecto = l.IdProyecto AND c.SubCuadro = l.SubCuadro AND c.Disjuntor <> 0), 0) = 0"
           " OR (l.IdDiferencial, l.IdPia) IN (VALUES " +
           delReceptor.join(", ") + ")) AS SubcuadroIga";
}

} // namespace ostrane
