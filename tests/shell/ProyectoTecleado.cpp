/*
 * Describes one project as a tree of steps and walks that tree in two ways. Teclear performs the
 * steps to enter the project; Comprobar reads the same boxes once it has been reopened and expects
 * the same texts. The builder functions return pieces of the tree, joined by operator+ in the
 * order in which the windows are filled, and a step that opens a window carries that window's
 * steps inside it. A value changed in a builder thus changes both what is typed and what is
 * expected.
 */
#include "ProyectoTecleado.h"

#include "support/Guion.h"
#include "widgets/Disposicion.h"

#include <gtest/gtest.h>

namespace ostrane {
namespace {

/// One thing that the installer does or sees. The same steps enter the project and check it.
struct Paso {
    // Ve only reads a box that the program fills. AbreSubcuadro opens a window through a choice in
    // a box instead of a button, and DaDeAlta opens a register whose own steps must close it.
    enum { Escribe, Elige, Marca, Ve, Abre, AbreSubcuadro, DaDeAlta } Accion;
    QString Control;
    QString Texto; ///< of the control, or the name of the window that it opens
    std::vector<Paso> Dentro;
};
using Pasos = std::vector<Paso>;
using enum decltype(Paso::Accion);

Pasos operator+(Pasos unos, const Pasos& otros) {
    unos.insert(unos.end(), otros.begin(), otros.end());
    return unos;
}

/// Every box of the cable differs from its neighbours, and from those of a line of another length.
Pasos Cable(int metros, const QString& caida, const QString& tipo = "POWERFLEX RV-K") {
    // For 30 metres the boxes get 30, 31,5, 32 and 33. The voltage drop is read last, once the
    // cable is complete.
    return {{Elige, "cboTipo", tipo},
            {Elige, "cboTensioNominal", "1000"},
            {Elige, "cboAillament", "380"},
            {Escribe, "txtLong", QString::number(metros)},
            {Elige, "cboTuboProtector", "CANAL"},
            {Escribe, "txtEncastado", QString::number(metros + 1) + ",5"},
            {Escribe, "txtSinEncastar", QString::number(metros + 2)},
            {Escribe, "txtConductoEnterrado", QString::number(metros + 3)},
            {Ve, "lbCparcial", caida}};
}

// Adds the row to each control name through Elemento, so that the steps of a single cable serve
// any line of a differential. Steps nested in Dentro keep their names.
Pasos EnLinea(int fila, Pasos pasos) {
    for (Paso& paso : pasos)
        paso.Control = Elemento(paso.Control, fila);
    return pasos;
}

Pasos Linea(int fila, const QString& pia, const QString& receptor, const QString& seccion, const QString& kw,
            int metros, const QString& caida) {
    // The section and the power are read after the PIA and the receiver are chosen, since nobody
    // types them.
    const Pasos circuito = {{Elige, "cboPia", pia},
                            {Elige, "cboReceptor", receptor},
                            {Ve, "cboSeccion", seccion},
                            {Ve, "txtKw", kw}};
    return EnLinea(fila, circuito + Cable(metros, caida));
}

Pasos Diferencial(const QString& sistema, const QString& intensidad, const QString& sensibilidad) {
    return {{Marca, sistema}, {Elige, "cboIntensidad", intensidad}, {Elige, "cboSensibilidad", sensibilidad}};
}

Pasos DatosGenerales() {
    // Both registers end with the press that closes them, because Teclear adds no cmdAceptar to a
    // DaDeAlta step.
    const Pasos empresa = {{Escribe, "txtNombre", "Voltia, S.L."},
                           {Escribe, "txtNif", "B58818501"},
                           {Escribe, "txtReic", "EIBT-1234"},
                           {Escribe, "txtNombreTecnico_1", "Eva"},
                           {Escribe, "txtApellidosTecnico_1", "Sanz"},
                           {Escribe, "txtDniTecnico_1", "12345678Z"},
                           {Marca, "cmdAceptar"}};
    const Pasos cliente = {{Escribe, "txtTitular", TitularTecleado},
                           {Escribe, "txtDireccion", "del Pez"},
                           {Marca, "cmdAnadir"},
                           {Marca, "cmdSalir"}};
    // cboTecnico and cboCliente are only read: registering the company and the client must already
    // have filled them.
    return {
        {Abre,
         "cmdDadesGenerals",
         "frmDatosGenerales",
         {{DaDeAlta, "cmdEmpresa", "frmEmpresa", empresa},
          {Ve, "cboTecnico", "Eva Sanz"},
          {Escribe, "txtCompaniaDistribuidora", "Redes del Norte"},
          {Marca, "optCaidaMaximaDI_3"}}},
        {Abre,
         "cmdDadesTitular",
         "frmTitular",
         {{DaDeAlta, "cmdClientes", "frmClientes", cliente},
          {Ve, "cboCliente", TitularTecleado},
          {Escribe, "txtNombreRepresentante", "Gestoría O'Neill"},
          {Escribe, "txtDireccionEmplazamiento", "de la Forja"},
          {Escribe, "txtPoblacionEmplazamiento", "Logroño"},
          {Escribe, "txtAforo", "12"}}},
    };
}

Pasos Instalacion() {
    // The 2 in cboNumero1 stands for the cmdDif_0 and cmdDif_1 that CuadroGeneral opens. The
    // maximum of 22,17 follows from the supply and the switch chosen just before it: √3 x 400 V x
    // 32 A is 22 170 W.
    return {
        {Abre,
         "cmdInstalacion",
         "frmInstalacion",
         {{Elige, "cboDestinos", "INSTALACIONES INDUSTRIALES"},
          {Escribe, "txtSuperficie", "240"},
          {Escribe, "txtPresupuesto", "8450,5"},
          {Marca, "optAmpliacion"},
          {Escribe, "txtPotAnterior", "9,2"},
          {Elige, "cboCircuito1", "Fuerza"},
          {Elige, "cboNumero1", "2"},
          {Elige, "cboDifSubCap1", "3"},
          {Elige, "cboIntensidad1", "40"},
          {Elige, "cboSensibilidad1", "30/300"},
          {Elige, "cboTension", "3x230/400"},
          {Elige, "cboIga", "32"},
          {Ve, "txtSeccionDI", "4x10+10TT"},
          {Ve, "txtMaximaAdmisible", "22,17"},
          {Escribe, "txtAInstalar", "20"},
          {Marca, "chkBasica"},
          {Escribe, "txtResistencia", "15"},
          {Elige, "cboEsquema", "TT"},
          {Elige, "cboIp", "IP30  (Cuadros mando interior)"}}},
        {Abre,
         "cmdEmpresaMantenimiento",
         "frmEmpresaMantenimiento",
         {{Escribe, "txtEmpresaMantenimiento", "Conserva"}, {Marca, "optCategoriaMantenimiento_2"}}},
        {Abre, "cmdDocumentos", "frmDocumentosPresentados", {{Marca, "chkPlanosPlanta"}}},
        {Abre,
         "cmdObservaciones",
         "frmObservacionesCertificado",
         {{Escribe, "txtObservacionesCertificado", "Nave con dos subcuadros"}}},
        {Abre,
         "cmdComentarios",
         "frmComentariosMemoria",
         {{Escribe, "txtComentariosMemoria", "Sin humedad"}}},
        {Abre, "cmdIcpm", "frmIcpm", {{Elige, "cboIcpm", "30"}}},
        {Abre, "cmdIgaInstalacion", "frmIgaInstalacion", Cable(15, "0,3711", "CU")},
        {Abre,
         "cmdSpd",
         "frmSpd",
         {{Marca, "chkSPD"},
          {Marca, "chkSPDPermanent"},
          {Marca, "chkSPDTransitori"},
          {Elige, "cboSpd", "Tipo 2"}}},
        {Abre,
         "cmdDiferencialOpcional",
         "frmDiferencialOpcional",
         {{Elige, "cboIntensidadDifOpc", "63"},
          {Elige, "cboSensibilidadDifOpc", "300"},
          {Marca, "chkPrevioSubcuadro"}}},
    };
}

Pasos CuadroGeneral() {
    // cboDisjuntor is expected at 25 without being chosen, as the line that opens this window has
    // a PIA of 25; 230 V x 25 A gives the 5,75 kW.
    const Pasos subcuadro =
        Pasos{{Ve, "cboDisjuntor", "25"},
              {Elige, "cboIntSub", "40"},
              {Elige, "cboTension", "230"},
              {Ve, "txtKw", "5,75"},
              {Ve, "cboSeccion", "2x6+6TT"},
              {Abre, "cmdDifSubPia_2", "frmDiferencialSubPia",
               Diferencial("opt230", "25", "30") + Pasos{{Elige, "cboDifClasseSubPia", "Clase F"}} +
                   Linea(0, "16", "TOMAS DE USO GENERAL", "2x2,5+2,5TT", "3,68", 20, "1,9876")}} +
        Cable(30, "1,941");
    Pasos heredado = EnLinea(1, Cable(30, "1,941"));
    for (Paso& paso : heredado)
        paso.Accion = Ve;

    return {
        {Abre, "cmdDif_0", "frmDiferencial",
         Diferencial("opt230", "40", "30") + Pasos{{Elige, "cboClasseDif", "Clase A"}} +
             Linea(0, "10", "ALUMBRADO", "2x1,5+1,5TT", "2,3", 18, "1,8634") +
             Pasos{{Elige, "cboPia_1", "25"},
                   {AbreSubcuadro, "cboReceptor_1", "frmSubcuadroPia", subcuadro}} +
             heredado},
        {Abre, "cmdDif_1", "frmDiferencial",
         Diferencial("opt400", "63", "300") + Linea(0, "16", "MOTOR", "4x2,5+2,5TT", "9,42", 50, "2,1027") +
             Pasos{{Marca, "chk230_3"}} + Linea(3, "20", "TERMO ELÉCTRICO", "2x4+4TT", "4,6", 11, "0,854")},
    };
}

Pasos SubcuadroDelIga() {
    // The last line is put at 133 V, where 16 A gives 2128 W, shown as 2,13. The drops of the
    // feeder and of the EXTRACCIÓN line are two of the terms in the total that ProyectoCompleto
    // reads from the database.
    const Pasos subcuadro = Pasos{{Elige, "cboDisjuntor", "25"},
                                  {Marca, "chkSinInterruptor"},
                                  {Ve, "cboTension", "400"},
                                  {Ve, "txtKw", "14,72"},
                                  {Ve, "cboSeccion", "4x6+6TT"},
                                  {Abre, "cmdDifSub_0", "frmDiferencialSub",
                                   Diferencial("opt230IV", "40", "500") +
                                       Pasos{{Elige, "cboClasseDifSub", "Clase B"}, {Marca, "chkSenseDif"}} +
                                       Linea(0, "16", "EXTRACCIÓN", "3x2,5+2,5TT", "5,42", 30, "2,1955") +
                                       Pasos{{Marca, "opt133_2"}} +
                                       Linea(2, "16", "RÓTULO", "2x2,5+2,5TT", "2,13", 10, "1,7202")}} +
                            Cable(30, "0,8214", "XTREM DN-K");
    return {{Abre,
             "cmdSubCuadroOpcional",
             "frmSubCuadrosIga",
             {{Abre, "cmdSubCuadroOpcional_0", "frmSubcuadro", subcuadro}}}};
}

Pasos Proyecto() {
    // The order matters: the installation has to fix the supply and the number of differentials
    // before the panels are entered.
    return Pasos{{Escribe, "txtFechaProyecto", "05/03/2026"}} + DatosGenerales() + Instalacion() +
           CuadroGeneral() + SubcuadroDelIga();
}

void Teclear(const Mando& ventana, const Pasos& pasos) {
    for (const Paso& paso : pasos) {
        const auto dentro = [&paso](Mando dialogo) {
            Teclear(dialogo, paso.Dentro);
            if (paso.Accion != DaDeAlta)
                dialogo.Pulsar("cmdAceptar");
        };
        switch (paso.Accion) {
        case Escribe:
            ventana.Escribir(paso.Control, paso.Texto);
            break;
        case Elige:
            ventana.Elegir(paso.Control, paso.Texto);
            break;
        case Marca:
            ventana.Pulsar(paso.Control);
            break;
        case Ve:
            EXPECT_EQ(ventana.Texto(paso.Control), paso.Texto) << qUtf8Printable(paso.Control);
            break;
        case Abre:
        case DaDeAlta:
            ventana.Pulsar(paso.Control, paso.Texto, dentro);
            break;
        case AbreSubcuadro:
            // The handler has to be in place before the choice, because choosing SUBCUADRO is what
            // brings the window up.
            EsperarDialogo(paso.Texto, dentro);
            ventana.Elegir(paso.Control, "SUBCUADRO");
            break;
        }
    }
}

void Comprobar(const Mando& ventana, const Pasos& pasos) {
    for (const Paso& paso : pasos) {
        // The traces pile up with the recursion, so a failure in a nested window shows the path of
        // controls that leads to it.
        SCOPED_TRACE(qUtf8Printable(ventana->objectName() + '.' + paso.Control));
        const auto dentro = [&paso](Mando dialogo) {
            Comprobar(dialogo, paso.Dentro);
            // Leaves by cancelling, so that the check changes nothing in the project it reads.
            dialogo.Pulsar("cmdCancelar");
        };
        switch (paso.Accion) {
        case Escribe:
        case Elige:
        case Ve:
            EXPECT_EQ(ventana.Texto(paso.Control), paso.Texto);
            break;
        case Marca:
            // A Marca step outside a register therefore has to name something that stays checked;
            // a plain button would fail here.
            EXPECT_TRUE(ventana.Marcado(paso.Control));
            break;
        case Abre:
            EXPECT_EQ(ventana.Estado(paso.Control), EstadoSeccion::Correcto);
            ventana.Pulsar(paso.Control, paso.Texto, dentro);
            break;
        case AbreSubcuadro:
            ventana.Pulsar("cmdSubcuadro1", paso.Texto, dentro);
            break;
        case DaDeAlta: // the registers are no part of the project
            break;
        }
    }
}

} // namespace

void TeclearProyecto(const Mando& principal) {
    principal.Ordenar("crearEsquema");
    const Mando proyecto = Mando::De("frmPrincipal");
    // Finalising is added here and not in Proyecto, since Comprobar would otherwise open it as one
    // more section. The region window has no steps of its own and is just accepted.
    Teclear(proyecto, Proyecto() + Pasos{{Abre, "cmdFinalizarProyecto", "frmComunidadAutonoma"}});
    EXPECT_FALSE(proyecto.Abierta());
}

void ComprobarProyectoTecleado(const Mando& proyecto) {
    Comprobar(proyecto, Proyecto());
}

} // namespace ostrane
