#include "platform/sql/BaseDatos.h"

#include "support/Prueba.h"

#include <QFile>

namespace ostrane {
namespace {

using Sql = Prueba;

TEST_F(Sql, LosValoresVuelvenComoSeGuardaron) {
    base.Ejecutar("CREATE TABLE T (Nulo, Vacio, Entero, Real, Traçat)");
    base.Insertar(
        "T", {{"Nulo", {}}, {"Vacio", QString()}, {"Entero", qint16(-1)}, {"Real", 0.5}, {"Traçat", "'ñ';"}});
    const Fila fila = base.Primera("SELECT * FROM T").value();
    EXPECT_TRUE(fila.EsNulo("nulo") && !fila.EsNulo("VACIO"));
    EXPECT_EQ(fila.Entero("Entero"), -1);
    EXPECT_EQ(fila.Texto("Real") + fila.Texto("TRAÇAT"), "0,5'ñ';");
    EXPECT_THROW(fila.Numero("Traçat"), Error);
    EXPECT_THROW(fila["Otra"], Error);
    EXPECT_THROW(base.Consultar("SELECT \"Otra\" FROM T"), Error);
    EXPECT_THROW(base.Consultar("SELECT ?"), Error);
}

TEST_F(Sql, UnaUnionDejaAlcanzarLasColumnasRepetidas) {
    const Fila fila =
        base.Primera("SELECT * FROM Destinos JOIN Receptores ON IdDestino = IdReceptor").value();
    EXPECT_EQ(fila.Texto("Descripcion"), "VIVIENDAS");
    EXPECT_EQ(fila.Texto("receptores.Descripcion"), "SUBCUADRO");
}

TEST_F(Sql, OrdenaYBuscaEnEspanol) {
    base.EjecutarGuion(
        "CREATE TABLE T (N); INSERT INTO T VALUES ('oca'), ('MUÑOZ'), ('Ñu'), ('nube'), ('Ávila'), "
        "('100%'), (NULL)");
    const auto buscar = [&](const QString& texto) {
        return base.Consultar("SELECT N FROM T WHERE Contiene(N, ?) ORDER BY N COLLATE ES", {texto})
            .Textos("N")
            .join(' ');
    };
    EXPECT_EQ(buscar(""), " 100% Ávila MUÑOZ nube Ñu oca");
    EXPECT_EQ(buscar("muñoz"), "MUÑOZ");
    EXPECT_EQ(buscar("%"), "100%");
    EXPECT_EQ(buscar("_"), "");
}

TEST_F(Sql, UnaTransaccionSinConfirmarSeDeshaceConLasQueContiene) {
    const auto sumar = [&](int cantidad, bool confirmar) {
        Transaccion interior(base);
        base.Ejecutar("UPDATE Contador SET ultimo = ultimo + ?", {cantidad});
        if (confirmar)
            interior.Confirmar();
    };
    for (const bool confirmar : {false, true}) {
        Transaccion exterior(base);
        sumar(1, true);
        sumar(10, false);
        if (confirmar)
            exterior.Confirmar();
    }
    EXPECT_FALSE(base.EnTransaccion());
    EXPECT_EQ(base.Escalar("SELECT ultimo FROM Contador"), 1);
}

TEST_F(Sql, UnaBaseDeSoloLecturaSeLeePeroNoSeEscribe) {
    QFile::setPermissions(Ruta("quelix.mdb"), QFile::ReadOwner);
    base.Abrir(Ruta("quelix.mdb"));
    EXPECT_TRUE(base.HayFilas("SELECT * FROM Igas"));
    EXPECT_THROW(base.Ejecutar("DELETE FROM Igas"), Error);
}

} // namespace
} // namespace ostrane
