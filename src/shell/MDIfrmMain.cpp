/*
 * Builds the main window's menus and toolbar and sends each command to a working window, an
 * information window or another program. Commands made by CrearAccion first refresh the databases
 * and then run under the error guard. Working windows enter through Abrir, which counts them;
 * AjustarHabilitacion keeps this window disabled until the count returns to zero. An order from
 * the command line takes its own path through AtenderLineaComando, but ends in the same Abrir.
 * Leaving goes through Descargar, because closeEvent refuses ordinary requests.
 */
#include "shell/MDIfrmMain.h"

#include "design_report/LineaEnlace.h"
#include "documents/frmImprimir.h"
#include "documents/frmVisualizar.h"
#include "editor/frmCopiarProyecto.h"
#include "editor/frmModEli.h"
#include "editor/frmPrincipal.h"
#include "model/Almacen.h"
#include "online/frmActualizar.h"
#include "platform/os/Ini.h"
#include "platform/os/Procesos.h"
#include "platform/os/Regional.h"
#include "registers/EditorCatalogo.h"
#include "registers/frmClientes.h"
#include "registers/frmEmpresa.h"
#include "reports/Consejos.h"
#include "services/ActualizacionBD.h"
#include "services/BasesAccess.h"
#include "shell/VentanasInformativas.h"
#include "supplyline/frmAsignacionesDAZ.h"
#include "widgets/Aspecto.h"
#include "widgets/Disposicion.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QToolBar>

namespace ostrane {
namespace {

QWidget* CrearFondo() {
    auto* dibujo = new QLabel;
    dibujo->setPixmap(IconoPropio("ostrane").pixmap(128));
    dibujo->setAlignment(Qt::AlignCenter);
    // Colours by palette rather than by style sheet, which would restyle the whole window before it is
    // first shown, a few milliseconds of every start.
    auto* fondo = new QFrame;
    QPalette colores = fondo->palette();
    colores.setColor(QPalette::Window, QColor(0xDD, 0xE4, 0xEC));
    colores.setColor(QPalette::WindowText, ColorMarca);
    fondo->setPalette(colores);
    // A child widget does not paint its own background by default, so the palette's Window colour
    // would not show without this.
    fondo->setAutoFillBackground(true);
    fondo->setLayout(EnColumna({Hueco, dibujo, Etiqueta(TituloAplicacion, QFont::Bold, 32, Qt::AlignCenter),
                                Etiqueta("Documentación de instalaciones eléctricas de baja tensión",
                                         QFont::Normal, 12, Qt::AlignCenter),
                                Hueco}));
    return fondo;
}

/// Toolbar buttons that start another tool say nothing when it is missing.
std::function<void()> EnSilencio(std::function<void()> orden) {
    // Intentar absorbs the failure before the guard in CrearAccion can see it. The menu's "Diseño
    // Croquis" is not wrapped, so the same failure there does reach the error box.
    return [orden] { Intentar(orden); };
}

} // namespace

MDIfrmMain::MDIfrmMain(Entorno& entorno, Edicion& edicion, TrabajoImpresion& trabajo,
                       const ServiciosEnLinea& servicios)
    : entorno_(entorno), edicion_(edicion), trabajo_(trabajo), servicios_(servicios),
      Toolbar1_(ConNombre(addToolBar("Herramientas"), "Toolbar1")) {
    setObjectName("MDIfrmMain");
    setWindowTitle(TituloAplicacion);
    // CustomizeWindowHint with no close button hint leaves the title bar without a close button,
    // in step with closeEvent.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint);
    // The standard context menu of a QMainWindow lets the user hide its toolbars, and with it
    // Toolbar1_ could vanish.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(CrearFondo());
    resize(1100, 680);
    CrearMenus();
    CrearBarra();
}

// The windows go first: they may still reach this one's members.
MDIfrmMain::~MDIfrmMain() {
    // Left to the QObject base, these children would be deleted only after the members of this
    // class were gone.
    qDeleteAll(findChildren<QDialog*>(Qt::FindDirectChildrenOnly));
}

void MDIfrmMain::CrearMenus() {
    QMenu* menu = nullptr;
    // `menu` is shared by the two lambdas: `grupo` makes a menu the current one and `opcion` adds
    // to it, so the order of the calls below decides where an entry lands.
    const auto grupo = [&](const char* nombre, const char* texto) {
        menu = ConNombre(menuBar()->addMenu(texto), nombre);
    };
    const auto opcion = [&](const char* nombre, const char* texto, Orden orden) {
        CrearAccion(menu, nombre, texto, std::move(orden));
    };
    // The order keeps a reference to the catalogue, not a copy, so pass only catalogues that
    // outlive this window.
    const auto editar = [this](const Catalogo& catalogo) {
        return [this, &catalogo] {
            Abrir(new EditorCatalogo(catalogo, entorno_.Conexiones.ConexionBD, entorno_.Mensajes));
        };
    };

    grupo("gestion", "Gestión");
    opcion("empresa", "Empresa", [this] { Abrir(new frmEmpresa(entorno_)); });
    opcion("clientes", "Clientes", [this] { Abrir(new frmClientes(entorno_)); });

    grupo("proyectos", "Proyectos");
    opcion("crear", "Crear Boletín Sencillo", [this] { NuevoBoletin("Sencillo"); });
    opcion("crear2", "Crear Boletín Reforma Finca", [this] { NuevoBoletin("Completo"); });
    opcion("crearEsquema", "Crear Esquema", [this] { CrearEsquema(); });
    opcion("modificar", "Modificar", [this] { ListarProyectos(false); });
    opcion("eliminar", "Eliminar", [this] { ListarProyectos(true); });
    opcion("visualizar", "Visualizar", [this] { AbrirDocumentos<frmVisualizar>(); });
    opcion("imprimir", "Imprimir", [this] { AbrirDocumentos<frmImprimir>(); });
    ConNombre(menu->addSeparator(), "separador");
    opcion("copiar", "Copiar Proyecto", [this] { Abrir(new frmCopiarProyecto(entorno_)); });
    ConNombre(menu->addSeparator(), "separador2");
    opcion("Croquis", "Diseño Croquis", [this] { IniciarCroquis(); });

    grupo("Tablas", "Tablas");
    opcion("UsoDestino", "Usos de Destino", editar(frmDestinos));
    opcion("Iga", "Iga", editar(frmIgas));
    opcion("LineasInteriores", "Lineas Interiores", editar(frmLineasInteriores));
    opcion("Receptores", "Receptores", editar(frmReceptores));

    // These three sit directly on the menu bar, so a click runs them without opening a menu.
    CrearAccion(menuBar(), "version", "Versión", [this] { Informar<frmVersion>(); });
    CrearAccion(menuBar(), "info", "Info", [this] { Informar<frmInformacion>(); });
    CrearAccion(menuBar(), "Salir", "Salir", [this] { Descargar(); });
}

void MDIfrmMain::CrearBarra() {
    Toolbar1_->setMovable(false);
    Toolbar1_->setIconSize({32, 32});
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const auto boton = [this](const char* clave, const char* texto, const char* ayuda, const char* icono,
                              Orden orden) {
        QAction* accion = CrearAccion(Toolbar1_, clave, texto, std::move(orden));
        accion->setIcon(IconoPropio(icono));
        accion->setToolTip(ayuda);
        // The tool button exists only once the action has been added, so this follows CrearAccion.
        // Action and button share the name in `clave`; MostrarAviso finds "Actualitzar" and
        // "Salir" by it, so a renamed key must be changed there too.
        ConNombre(Toolbar1_->widgetForAction(accion), clave)->setMinimumWidth(76);
    };

    boton("GestioClients", "Clientes", "Clientes", "system-users",
          [this] { Abrir(new frmClientes(entorno_)); });
    Toolbar1_->addSeparator();
    boton("CrearProjecte", "Sencillo", "Crear Boletín Sencillo", "document-new",
          [this] { NuevoBoletin("Sencillo"); });
    boton("CrearProjecte2", "Reforma Finca", "Crear Boletín Reforma Finca", "user-home",
          [this] { NuevoBoletin("Completo"); });
    Toolbar1_->addSeparator();
    boton("AsignaDAZ", "Asignaciones", "Asignaciones DEZ", "network-workgroup",
          [this] { Abrir(new frmAsignacionesDAZ(entorno_)); });
    Toolbar1_->addSeparator();
    boton("VisualitzarProjecte", "Visualizar", "Visualizar Proyecto", "document-print-preview",
          [this] { AbrirDocumentos<frmVisualizar>(); });
    boton("ImprimirProjecte", "Imprimir", "Imprimir Proyecto", "document-print",
          [this] { AbrirDocumentos<frmImprimir>(); });
    Toolbar1_->addSeparator();
    boton("Croquis", "Croquis", "Diseño Croquis", "applications-graphics",
          EnSilencio([this] { IniciarCroquis(); }));
    Toolbar1_->addSeparator();
    boton("Remoto", "Remota", "Asistencia Remota", "preferences-desktop-remote-desktop",
          EnSilencio([this] { IniciarAsistenciaRemota(); }));
    boton("Actualitzar", "Actualizar", "Comprobar Actualizaciones", "system-software-update",
          [this] { Actualizar(); });
    Toolbar1_->addSeparator();
    boton("Consejos", "Consejos", "", "help-browser", [this] { MostrarConsejos(entorno_, trabajo_); });
    Toolbar1_->addSeparator();
    boton("Salir", "Salir", "Salir", "system-log-out", [this] { Descargar(); });
}

QAction* MDIfrmMain::CrearAccion(QWidget* lugar, const QString& nombre, const QString& texto, Orden orden) {
    QAction* accion = ConNombre(lugar->addAction(texto), nombre);
    // Everything up to the guard runs at each click, before the command itself, so that a command
    // finds the databases as fresh as they can be. ActualizarBaseDatos runs only when the retry
    // reports true.
    connect(accion, &QAction::triggered, this, [this, orden] {
        // Another program may have let go of the project database since the start.
        if (entorno_.Conexiones.ConexionBD.ReintentarApertura())
            ActualizarBaseDatos(entorno_.Conexiones.ConexionBD, entorno_.Aplicacion.Ruta("TipoVia.txt"));
        RenovarBaseDeLineas(entorno_);
        // An exception must not leave a Qt slot, so the command's failure ends here as an error
        // box. The title is read at the click, and therefore follows later changes to it.
        entorno_.Mensajes.Proteger(windowTitle(), orden);
    });
    return accion;
}

void MDIfrmMain::AnadirBotonAsistencia() {
    // An index into the toolbar's actions, separators included. Clientes is 0, Imprimir is 8 and
    // the separator after it is 9, so inserting before 9 puts the button right after Imprimir.
    // Adding or moving buttons in CrearBarra up to that point means changing this number.
    constexpr int TrasImprimir = 9;
    EstadoAplicacion& aplicacion = entorno_.Aplicacion;
    aplicacion.AsistenciaTecnica = LeerIni(aplicacion.Ruta("config.ini"), "ATECNICA", "Assist");
    // Any value but "1", an absent one included, leaves the toolbar as it was built.
    if (aplicacion.AsistenciaTecnica != "1")
        return;
    auto* accion =
        ConNombre(new QAction(IconoPropio("preferences-system"), "A.Técnica", Toolbar1_), "ATecnica");
    accion->setToolTip("Asistencia Técnica");
    Toolbar1_->insertAction(Toolbar1_->actions().at(TrasImprimir), accion);
    ConNombre(Toolbar1_->widgetForAction(accion), "ATecnica");
}

void MDIfrmMain::MostrarAviso(const AvisoRemoto& aviso) {
    // The tool button has the same name; asking for a QAction picks the action. Changing its text
    // below leaves the name alone, so it can still be found.
    auto* actualizar = Toolbar1_->findChild<QAction*>("Actualitzar");
    Icono icono = Icono::Informacion;
    if (aviso.Tipo == AvisoRemoto::Clase::ActualizacionOpcional) {
        icono = Icono::Exclamacion;
        actualizar->setText("(1) Actualitzar");
    } else if (aviso.Tipo == AvisoRemoto::Clase::ActualizacionObligatoria) {
        icono = Icono::Critico;
        // The search in the menu bar is recursive and so takes in the entries inside each menu.
        // All are hidden first and the two that remain are shown again, so the order of these
        // steps matters.
        for (QAction* accion : menuBar()->findChildren<QAction*>() + Toolbar1_->actions())
            accion->setVisible(false);
        actualizar->setVisible(true);
        Toolbar1_->findChild<QAction*>("Salir")->setVisible(true);
    }
    // Comes last, so the toolbar already shows the new state while the message is up.
    entorno_.Mensajes.Avisar(icono, "Sistema", aviso.Texto);
}

void MDIfrmMain::Abrir(Ventana* ventana) {
    QWidget* foco = ventana->focusWidget(); // a change of parent takes it away
    // The flags are passed again because setParent without them would turn the dialog into a
    // widget embedded in this window.
    ventana->setParent(this, ventana->windowFlags());
    // From here the window deletes itself once closed; callers pass a new one and keep no pointer
    // to it.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    // Each `finished` takes back the one added below. A window that ended without that signal
    // would leave the main window disabled.
    connect(ventana, &QDialog::finished, this, [this] {
        --ventanasAbiertas_;
        AjustarHabilitacion();
    });
    ++ventanasAbiertas_;
    AjustarHabilitacion();
    // Done after AjustarHabilitacion, which disables the new window along with this one for a
    // moment: a disabled widget cannot take the focus.
    if (foco)
        foco->setFocus(Qt::TabFocusReason);
    ventana->show();
}

template <typename Informativa>
void MDIfrmMain::Informar() {
    Informativa* ventana = nullptr;
    // At most one window of each type is kept: an open one is found among the children and reused.
    // These windows do not go through Abrir, so they are not counted and the main window stays
    // usable.
    for (QObject* hijo : children())
        if (auto* abierta = dynamic_cast<Informativa*>(hijo))
            ventana = abierta;
    if (!ventana)
        ventana = new Informativa(entorno_, this);
    ventana->show();
    ventana->activateWindow();
}

template <typename Documentos>
void MDIfrmMain::AbrirDocumentos() {
    Abrir(new Documentos(entorno_, edicion_, trabajo_));
}

void MDIfrmMain::AjustarHabilitacion() {
    // With two working windows open, closing one leaves the count at 1 and this window stays
    // disabled; closing the second brings it to 0 and enables it.
    setEnabled(ventanasAbiertas_ == 0);
    // Disabling a window disables the windows that it owns.
    for (QDialog* ventana : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        ventana->setEnabled(true);
    // Brings this window forward when the last working window has closed.
    if (isEnabled())
        activateWindow();
}

void MDIfrmMain::Descargar() {
    // A window that has already finished may still be a child while it waits for deletion. Calling
    // `done` on it would emit `finished` again and lower the count twice, so hidden ones are
    // passed over.
    for (QDialog* ventana : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (ventana->isVisible())
            ventana->done(QDialog::Rejected);
    hide();
    // Emitted after the other windows have finished and this one is hidden, so a receiver finds
    // nothing left on screen.
    Q_EMIT Descargada();
}

void MDIfrmMain::closeEvent(QCloseEvent* evento) {
    // Refuses close requests from the keyboard or the desktop as well, which would otherwise hide
    // the window without emitting Descargada.
    evento->ignore();
}

void MDIfrmMain::CrearEsquema() {
    // An earlier order from the command line may have set these three; a scheme started from the
    // menu must not inherit them.
    entorno_.Aplicacion.AbiertoPorComando = false;
    edicion_.Modelo.Cabecera.ProyectoInterior = false;
    edicion_.Modelo.Cabecera.ProyectoDaz = 0;
    AbrirProyectoNuevo();
}

void MDIfrmMain::AbrirProyectoNuevo() {
    // The preparation is an argument, so it is complete before the window is constructed. If it
    // throws, Abrir is not reached and the count stays right.
    Abrir(new frmPrincipal(entorno_, edicion_, PrepararProyectoNuevo(entorno_, edicion_)));
}

void MDIfrmMain::AbrirProyectoModificacion(qint16 idProyecto) {
    Abrir(new frmPrincipal(entorno_, edicion_, PrepararProyectoGuardado(entorno_, edicion_, idProyecto)));
}

void MDIfrmMain::AtenderLineaComando() {
    // Takes the text and empties the stored one in a single step, so a second call returns at
    // once.
    const QString linea = std::exchange(entorno_.Aplicacion.LineaComando, {});
    if (linea.isEmpty())
        return;
    const auto orden = LeerLineaComando(linea);
    // This is not run through CrearAccion, so it needs a guard of its own.
    entorno_.Mensajes.Proteger(windowTitle(), [&] {
        // This check must come before `orden` is dereferenced: an order that could not be read is
        // reported by it. It also comes before the state is changed, so a refused order leaves the
        // current project's data untouched.
        if (const QString falta = QueFaltaParaAbrir(orden, linea); !falta.isEmpty())
            return entorno_.Mensajes.Avisar(Icono::Exclamacion, windowTitle(),
                                            falta + ": no se ha abierto ningún proyecto.");
        entorno_.Aplicacion.AbiertoPorComando = true;
        edicion_.Estado.ProyectoNuevo = orden->Nuevo;
        edicion_.Estado.IdProyectoActual = orden->IdProyecto;
        edicion_.Modelo.Cabecera.ProyectoDaz = orden->ProyectoDaz;
        edicion_.Modelo.Cabecera.ProyectoInterior = orden->ProyectoInterior;
        // A new project with ProyectoDaz 0 opens no window.
        if (!orden->Nuevo)
            AbrirProyectoModificacion(orden->IdProyecto);
        else if (orden->ProyectoDaz != 0)
            AbrirProyectoNuevo();
    });
}

/// What the sibling program named and is not there, or "" when the order can be carried out.
QString MDIfrmMain::QueFaltaParaAbrir(const std::optional<OrdenExterna>& orden, const QString& linea) {
    if (!orden)
        return "La orden «" + linea + "» no se entiende";
    if (!orden->Nuevo && !ExisteProyecto(entorno_.Conexiones.ConexionBD, orden->IdProyecto))
        return QString("No existe el proyecto nº %1").arg(orden->IdProyecto);
    const qint16 idDaz = AEntero16(orden->ProyectoDaz);
    // The line is looked up only for a new project that names one; 0 means none, and a stored
    // project is checked by its own number alone.
    if (orden->Nuevo && idDaz != 0 &&
        !entorno_.Conexiones.ConexionDaz.HayFilas("SELECT 1 FROM DadesDAZ WHERE IdDaz = ?", {idDaz}))
        return "No existe la " + NombreDeLinea(idDaz).toLower();
    return {};
}

void MDIfrmMain::ListarProyectos(bool paraEliminar) {
    entorno_.Aplicacion.AbiertoPorComando = false;
    // One list window serves both commands, and this flag tells them apart. It is set on each
    // call, so the choice made last time does not linger.
    entorno_.Aplicacion.ModoEliminar = paraEliminar;
    if (!paraEliminar)
        edicion_.Estado.ProyectoNuevo = false;
    Abrir(new frmModEli(entorno_, [this](qint16 idProyecto) { AbrirProyectoModificacion(idProyecto); }));
}

/// Bulletins are made in the sibling program, which starts this one again when it is done.
void MDIfrmMain::NuevoBoletin(const QString& clase) {
    // The class is the fourth field of a single argument, as in "Nuevo,0,0,Sencillo".
    IniciarPrograma(entorno_.Conexiones.RutaExeDaz, {"Nuevo,0,0," + clase},
                    entorno_.Aplicacion.CarpetaPrograma);
    // Reached only if the program started: a failure throws, is shown by the guard in CrearAccion,
    // and leaves this window open.
    Descargar();
}

void MDIfrmMain::Actualizar() {
    if (!ExigirConexion(entorno_.Mensajes, servicios_.Ajustes))
        return;
    // The update window is a temporary that is destroyed at the end of this statement, so
    // Descargar no longer finds it among the children.
    const bool actualizado = frmActualizar(entorno_, servicios_, this).exec() == QDialog::Accepted;
    if (actualizado)
        Descargar();
}

void MDIfrmMain::IniciarCroquis() {
    IniciarPrograma("Pindrel.exe", {"Quelix"}, entorno_.Aplicacion.CarpetaPrograma);
}

void MDIfrmMain::IniciarAsistenciaRemota() {
    const QString& carpeta = entorno_.Aplicacion.CarpetaPrograma;
    // BuscarPrograma settles which path to start; the program's folder serves both as its argument
    // and as the folder given to IniciarPrograma.
    IniciarPrograma(BuscarPrograma("Dunvaro.exe", carpeta), {}, carpeta);
}

} // namespace ostrane
