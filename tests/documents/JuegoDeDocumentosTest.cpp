#include "ServidorCups.h"
#include "documents/ArchivosDelJuego.h"
#include "documents/Generador.h"
#include "documents/frmImprimir.h"
#include "documents/frmVisualizar.h"
#include "platform/pdf/DocumentoPdf.h"
#include "platform/pdf/PaginaSuelta.h"
#include "support/Certificados.h"
#include "support/Edificio.h"
#include "support/Mando.h"
#include "support/PdfLeido.h"
#include "support/Proyectos.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace ostrane {
namespace {

using testing::HasSubstr;

const Guion::Aviso Fracaso{Icono::Critico, "Error", ErroresEnElProceso};

/// The example data: a flat (1), a shop with sub-panels (2) and a building with its supply line (3).
class Juego : public Prueba {
protected:
    Juego() : Prueba(Datos::Ejemplo) { CrearCarpeta(destino); }

    /// The print window, with these projects chosen.
    Mando Abrir(const QList<int>& proyectos) {
        const Mando mando(imprimir.emplace(entorno, edicion, trabajo));
        auto& lista = mando.Control<QAbstractItemView>("ListView1");
        for (int fila = 0; fila < lista.model()->rowCount(); ++fila)
            if (const QModelIndex celda = lista.model()->index(fila, 0);
                proyectos.contains(celda.data().toInt()))
                lista.selectionModel()->select(celda,
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return mando;
    }

    void Exportar(const Mando& ventana, bool instrucciones = false) {
        guion.Responder(instrucciones);
        guion.Responder(destino);
        ventana.Pulsar("cmdPDF");
    }

    /// Signs with the first certificate; `antes` runs once it has been chosen.
    void Firmar(
        const Mando& ventana, const std::function<void()>& antes = [] {}) {
        guion.Responder(false);
        guion.Responder(destino);
        ventana.Pulsar("cmdFirma", "frmSelecCertificado", [&](Mando selector) {
            selector.Pulsar("cmdFirmar");
            EXPECT_EQ(guion.Tomar().Texto, "No se ha seleccionado ningún certificado");
            selector.Elegir("ListView1", "CN=Lucía Modelo");
            selector.Revisar("frmSelecCertificado");
            antes();
            selector.Pulsar("cmdFirmar");
        });
    }

    static QString Nombres(const QStringList& rutas) {
        QStringList nombres;
        for (const QString& ruta : rutas)
            nombres << QFileInfo(ruta).fileName().remove(".pdf");
        return nombres.join(' ');
    }
    QString EnDestino() const { return Nombres(ListarArchivos(destino, "*")); }

    /// Every page but the attachments says its true number and the true total.
    void ComprobarNumeracion(int proyecto, int total, const QList<int>& anexos = {}) {
        const QString ruta = RutaDelJuego(destino, proyecto);
        Ejecutar("qpdf", {"--check", ruta});
        const PdfLeido pdf(ruta);
        ASSERT_EQ(pdf.Paginas(), total + anexos.size());
        for (int pagina = 1, numero = 0; pagina <= pdf.Paginas(); ++pagina)
            if (!anexos.contains(pagina)) {
                const QString pie = QString("Página %1 de %2").arg(++numero).arg(total);
                EXPECT_THAT(pdf.Texto(pagina), HasSubstr(pie.toStdString()));
            }
    }

    const QString destino = Ruta("obras.pdf");
    Edicion edicion;
    TrabajoImpresion trabajo;
    std::optional<frmImprimir> imprimir;
};

TEST_F(Juego, CadaProyectoDaUnPdfEnOrdenYBienNumerado) {
    const QByteArray certificado =
        PintarPaginaSuelta({595, 842}, [](QPainter& p) { p.drawText(99, 99, "Acreditación"); });
    EscribirArchivo(Ruta("empresa.pdf"), certificado);
    base.Ejecutar("UPDATE Empresa SET Certificado = ?", {Ruta("empresa.pdf")});

    const Mando ventana = Abrir({1, 2, 3});
    ventana.Escribir("txtMante", "x");
    ventana.Revisar("frmImprimir");
    Exportar(ventana, true);
    EXPECT_EQ(guion.Tomar().Texto, "Documentación generada correctamente en: " + destino);
    EXPECT_FALSE(ventana.Abierta() || edicion.Estado.ImprimiendoProyecto);
    EXPECT_EQ(EnDestino(), "1_MemoriaTecnica 2_MemoriaTecnica 3_MemoriaTecnica");
    EXPECT_EQ(Nombres(trabajo.ListaPdf),
              "3_1_Solicitud1 3_2_Solicitud2 3_3_Solicitud3 3_4_DeclaracionResponsable 3_5_Certificado1 "
              "CertiEmpresa 3_6_Elec2 3_7_Quelix1 3_8_Quelix21_1 3_9_Quelix31_1 3_10_Quelix31_2 "
              "3_11_Quelix31_3 3_12_Quelix31_4 3_13_Quelix31_5 3_14_Quelix4_1 3_15_Quelix4_2 3_16_Quelix5_1 "
              "3_17_Quelix6 3_18_Mantenimiento 3_19_Mantenimiento2 3_20_CertificadoDAZ1 3_21_Esquema11 "
              "3_22_Esquema21 3_23_Memoria1 3_Emplazamiento1 3_24_Instrucciones1 3_25_Instrucciones2 "
              "3_26_Instrucciones3 3_27_Instrucciones4");
    ComprobarNumeracion(1, 18, {6});
    ComprobarNumeracion(2, 22, {6});
    ComprobarNumeracion(3, 27, {6, 25});
    EXPECT_EQ(PdfLeido(RutaDelJuego(destino, 3)).Texto(6), "Acreditación");
    EXPECT_EQ(LeerArchivo(Ruta("empresa.pdf")), certificado);
    EXPECT_EQ(ListarArchivos(Ruta("Temp"), "*"), QStringList());
}

TEST_F(Juego, CadaCuadroNombraLaPaginaDeLosQueAlimentaYDeLaQueLoAlimenta) {
    const Mando ventana = Abrir({2});
    Exportar(ventana);
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    const PdfLeido pdf(RutaDelJuego(destino, 2));
    EXPECT_THAT(pdf.Texto(6),
                testing::AllOf(HasSubstr("Página 6 de"), HasSubstr("Subcuadro del IGA n.º 1 página 7"),
                               HasSubstr("Subcuadro del DIF 3 · página 8")));
    EXPECT_THAT(pdf.Texto(7), testing::AllOf(HasSubstr("Subcuadro del IGA n.º 1"), HasSubstr("Página 7 de"),
                                             HasSubstr("Desde el cuadro general · IGA · página 6")));
    EXPECT_THAT(pdf.Texto(8), testing::AllOf(HasSubstr("Subcuadro del DIF 3"), HasSubstr("Página 8 de"),
                                             HasSubstr("Desde el cuadro general · DIF 3 · página 6")));
}

TEST_F(Juego, ElProyectoMayorSaleEntero) {
    GuardarProyecto(base, 27, ProyectoMayor());
    const Mando ventana = Abrir({27});
    ventana.Escribir("txtMante", "1");
    Exportar(ventana, true);
    EXPECT_EQ(guion.Tomar().Icono, Icono::Informacion);
    ComprobarNumeracion(27, 168);
    EXPECT_LT(QFileInfo(RutaDelJuego(destino, 27)).size(), 168 * 40'000);
}

TEST_F(Juego, UnaSegundaLineaSeNumeraYSeLimpiaComoLaPrimera) {
    GuardarProyecto(base, 27, ProyectoMayor());
    base.EjecutarGuion("UPDATE CabeceraProyecto SET UsoDestino = 'VIVIENDAS';"
                       "UPDATE CabeceraProyecto2 SET ProyectoDaz = 1");
    Edificio(daz, 2).AnadirVariados(40);
    edicion.Estado.ImprimiendoProyecto = true;
    ASSERT_TRUE(Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo,
                                             {27, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, true}, destino));
    EXPECT_TRUE(Nombres(trabajo.ListaPdf).contains(QRegularExpression("Esquema32 27_\\d+_Memoria2 ")));
    EXPECT_EQ(daz.Escalar("SELECT imprimirDAZ FROM imprimir"), 2);

    // Every name of that run is known as the program's own; none of these is.
    const QStringList ajenos = {"2_MemoriaTecnica.pdf", "27_1_presupuesto.pdf", "27_MemoriaTecnica.pdf.bak",
                                "27_fotos.jpg", "27_presupuesto.pdf"};
    for (const QString& ruta : trabajo.ListaPdf + ajenos)
        EscribirArchivo(ResolverRuta(ruta, destino), "x");
    BorrarJuego(destino, 27);
    EXPECT_THAT(EnDestino().split(' '), testing::UnorderedElementsAreArray(Nombres(ajenos).split(' ')));
}

TEST_F(Juego, UnProyectoQueFallaNoDejaNadaNiDanaALosDemas) {
    EscribirArchivo(destino + "/3_fotos.jpg", "mías");
    const auto intentar = [&](int cajasDeError) {
        Exportar(Abrir({1, 3}));
        for (int i = 0; i < cajasDeError; ++i)
            EXPECT_EQ(guion.TomarError(), "Imprimir_Proyecto_WebBrowser");
        EXPECT_EQ(guion.Tomar(), Fracaso);
        EXPECT_EQ(EnDestino(), "1_MemoriaTecnica 3_fotos.jpg");
    };
    EscribirArchivo(Ruta("Emplazamientos/Amperio.png"), "no es una imagen");
    intentar(1);
    BorrarArchivo(Ruta("rpt/rptCertificadoDAZ1.rpt"));
    intentar(0);
    base.Ejecutar("UPDATE CabeceraProyecto2 SET ProyectoDaz = 65537 WHERE IdProyecto = 3");
    intentar(1);
}

TEST_F(Juego, UnaHojaQueFallaOUnaCarpetaImposibleSonUnFracaso) {
    guion.Responder(false);
    guion.Responder("/proc");
    Abrir({1}).Pulsar("cmdPDF");
    EXPECT_EQ(guion.Tomar(), Fracaso);

    EscribirArchivo(Ruta("rpt/rptQuelix5.rpt"), "rota");
    Exportar(Abrir({1}));
    EXPECT_EQ(guion.Tomar(), Fracaso);
    EXPECT_EQ(EnDestino(), "");
}

TEST_F(Juego, UnPlanoGrandeSeEncogeYDejaLibreElSello) {
    QImage plano(3000, 9000, QImage::Format_Mono);
    plano.setColorTable({qRgb(0, 0, 0), qRgb(0, 0, 0)});
    plano.fill(0);
    plano.save(Ruta("Emplazamientos/Amperio.png"));
    ASSERT_TRUE(Imprimir_Proyecto_WebBrowser(entorno, edicion, trabajo,
                                             {.IdProyecto = 3, .IdDaz = 1, .CopiasMemoriaDaz = 1}, destino));
    const QImage pagina = DocumentoPdf(RutaDelJuego(destino, 3)).Pintar(1, 1);
    for (const auto& [y, color] :
         {std::pair{70, Qt::white}, {80, Qt::black}, {760, Qt::black}, {772, Qt::white}})
        EXPECT_EQ(pagina.pixelColor(297, y), QColor(color)) << y;
}

TEST_F(Juego, SinNadaQueHacerLaVentanaSigueAbierta) {
    Abrir({}).Pulsar("cmdFirma");
    EXPECT_EQ(guion.Tomar().Texto, "No ha seleccionado ningún proyecto...");

    const Mando ventana = Abrir({1});
    for (const GrupoDeDocumentos& grupo : GruposDeDocumentos)
        ventana.Escribir(grupo.Caja, grupo.DeEnlace ? "" : "x");
    ventana.Pulsar("cmdImpresora");
    EXPECT_EQ(guion.Tomar().Texto, "No se ha especificado ningún valor de Copias");

    ventana.Escribir("txtMemoria", "7");
    guion.Responder(false);
    guion.Responder("");
    ventana.Pulsar("cmdPDF");
    EXPECT_EQ(ventana.Texto("txtSoli") + ventana.Texto("txtMemoria"), "01");
    ASSERT_TRUE(ventana.Abierta());

    guion.Responder(false); // the flat has no supply line, so that nothing is printed
    ventana.Pulsar("cmdImpresora");
    EXPECT_EQ(guion.Tomar(), Fracaso);
}

TEST_F(Juego, LaFirmaPideLaClaveUnaVezYSustituyeCadaPdf) {
    const AlmacenDePrueba usuario(carpeta, "secreta");
    usuario.Importar("Lucía", "/CN=Lucía Modelo");
    const Mando ventana = Abrir({1, 3});
    guion.Responder("otra");
    ventana.Pulsar("cmdFirma");
    EXPECT_THAT(guion.Tomar().Texto.toStdString(), HasSubstr("contraseña"));
    EXPECT_EQ(EnDestino(), "");

    guion.Responder("secreta");
    Firmar(ventana);
    EXPECT_EQ(guion.Tomar().Texto, "Documentación generada y firmada correctamente en: " + destino);
    EXPECT_EQ(EnDestino(), "1_MemoriaTecnica 3_MemoriaTecnica");
    for (const int proyecto : {1, 3}) {
        const std::string dictamen = usuario.Dictamen(RutaDelJuego(destino, proyecto)).toStdString();
        EXPECT_THAT(dictamen,
                    testing::AllOf(HasSubstr("Signature is Valid"), HasSubstr("Total document signed")));
    }
    const PdfLeido pdf(RutaDelJuego(destino, 3));
    for (int pagina = 1; pagina <= pdf.Paginas(); ++pagina)
        EXPECT_THAT(pdf.Texto(pagina),
                    HasSubstr("Empresa: Instalaciones Ejemplo, S.L. Población: Villaejemplo"));
}

TEST_F(Juego, UnaFirmaQueFallaEsUnFracasoYNoDejaElPdfSinFirmar) {
    const AlmacenDePrueba usuario(carpeta);
    usuario.Importar("Lucía", "/CN=Lucía Modelo");
    Firmar(Abrir({1}), [&] { usuario.Quitar("Lucía"); });
    EXPECT_EQ(guion.Tomar(), Fracaso);
    EXPECT_EQ(EnDestino(), "");

    EscribirArchivo(Ruta(".pki/nssdb/cert9.db"), QByteArray(4096, 'x'));
    Abrir({1}).Pulsar("cmdFirma");
    EXPECT_EQ(guion.Tomar().Texto, "Atención, error en componentes Certificado Digital");
}

TEST_F(Juego, LaImpresoraRecibeCadaDocumentoConSusCopias) {
    const ServidorCups cups;
    const auto imprimirPiso = [&] {
        const Mando ventana = Abrir({1});
        for (const auto& [caja, copias] :
             {std::pair{"txtSoli", "0"}, {"txtCerti", "3"}, {"txtElec3", ""}, {"txtMante", "2"}})
            ventana.Escribir(caja, copias);
        guion.Responder(false);
        ventana.Pulsar("cmdImpresora");
        return guion.Tomar();
    };
    EXPECT_EQ(imprimirPiso(), Fracaso);

    cups.AnadirImpresora();
    EXPECT_EQ(imprimirPiso().Texto, "Documentación enviada a imprimir");
    EXPECT_EQ(cups.Trabajos().join(' '), "Certificado1,3 Elec2, Mantenimiento,2 Mantenimiento2,2");
}

TEST_F(Juego, VisualizarOfreceLoQueElProyectoTieneYAbreElVisor) {
    SimularPrograma("rpt/pdf.exe");
    frmVisualizar visualizar(entorno, edicion, trabajo);
    const Mando ventana(visualizar);
    const QString piso = "María Muñoz Ejemplar", edificio = "EDIFICIO AMPERIO";
    const auto aceptar = [&] {
        ventana.Pulsar("cmdAceptar");
        return guion.Tomar().Texto;
    };
    EXPECT_EQ(aceptar(), "No ha seleccionado ningún proyecto...");

    ventana.Elegir("ListView1", edificio);
    ventana.Pulsar("chkElec3");
    ventana.Pulsar("chkCerti2");
    ventana.Revisar("frmVisualizar");
    ventana.Elegir("ListView1", piso);
    EXPECT_FALSE(ventana.Habilitado("chkElec3") || ventana.Habilitado("chkCerti2"));
    EXPECT_EQ(aceptar(), "No ha seleccionado ninguna opción de visualización...");

    ventana.Pulsar("chkElec2");
    ventana.Elegir("ListView1", edificio, Qt::ControlModifier);
    EXPECT_EQ(aceptar(), "Demasiados proyectos seleccionados...");

    ventana.Elegir("ListView1", piso);
    EXPECT_EQ(aceptar(), "PDF creado correctamente, pulsa aceptar para abrirlo");
    const QString pdf = Ruta("Temp/1_MemoriaTecnica.pdf");
    EXPECT_EQ(ArgumentosDe("rpt/pdf.exe"), QStringList{pdf});
    EXPECT_THAT(PdfLeido(pdf).Texto(), HasSubstr("Página 1 de 1"));
    EXPECT_FALSE(ventana.Abierta());
}

} // namespace
} // namespace ostrane
