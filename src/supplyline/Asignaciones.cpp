/*
 * Stores which supply lines a project has: the main one in a column of CabeceraProyecto2, the
 * secondary ones as rows of AsignacionesDAZ. The writing functions together keep a line from being
 * both. Making a line the main one deletes its secondary row, and adding a secondary one first
 * reads what the project already has.
 */
#include "supplyline/Asignaciones.h"

namespace ostrane {

Asignaciones LeerAsignaciones(BaseDatos& base, qint16 idProyecto) {
    Asignaciones asignaciones;
    asignaciones.Principal =
        base.Escalar("SELECT ProyectoDaz FROM CabeceraProyecto2 WHERE IdProyecto = ?", {idProyecto}).toInt();
    for (const Fila& fila : base.Consultar(
             "SELECT IdDaz FROM AsignacionesDAZ WHERE IdProyecto = ? ORDER BY IdDaz", {idProyecto}))
        asignaciones.Secundarias << fila.Entero("IdDaz");
    return asignaciones;
}

void AsignarPrincipal(BaseDatos& base, qint16 idProyecto, int idDaz) {
    Transaccion transaccion(base);
    // The oldest projects have no second header row.
    if (base.Actualizar("CabeceraProyecto2", {{"ProyectoDaz", idDaz}}, {{"IdProyecto", idProyecto}}) == 0)
        base.Insertar("CabeceraProyecto2", {{"IdProyecto", idProyecto}, {"ProyectoDaz", idDaz}});
    // Shares the transaction with the change of main line, so that the two are stored together.
    QuitarSecundaria(base, idProyecto, idDaz);
    transaccion.Confirmar();
}

void AnadirSecundaria(BaseDatos& base, qint16 idProyecto, int idDaz) {
    if (!LeerAsignaciones(base, idProyecto).Incluye(idDaz))
        base.Insertar("AsignacionesDAZ", {{"IdProyecto", idProyecto}, {"IdDaz", idDaz}});
}

void QuitarSecundaria(BaseDatos& base, qint16 idProyecto, int idDaz) {
    base.Ejecutar("DELETE FROM AsignacionesDAZ WHERE IdProyecto = ? AND IdDaz = ?", {idProyecto, idDaz});
}

void PonerSecundarias(BaseDatos& base, qint16 idProyecto, const QList<int>& lineas) {
    Transaccion transaccion(base);
    base.Ejecutar("DELETE FROM AsignacionesDAZ WHERE IdProyecto = ?", {idProyecto});
    for (const int idDaz : lineas)
        AnadirSecundaria(base, idProyecto, idDaz);
    transaccion.Confirmar();
}

} // namespace ostrane
