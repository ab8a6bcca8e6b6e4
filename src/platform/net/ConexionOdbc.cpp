#include "platform/net/ConexionOdbc.h"

#include "platform/os/Abrir.h"
#include "platform/os/Archivos.h"
#include "platform/os/Biblioteca.h"

#include <QFile>

#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

namespace ostrane {
namespace {

/// Sets an environment variable for as long as it lives, so that programs started later do not inherit it.
class VariableTemporal {
public:
    VariableTemporal(const char* nombre, const QByteArray& valor)
        : nombre_(nombre), anterior_(qgetenv(nombre)) {
        qputenv(nombre, valor);
    }
    ~VariableTemporal() { anterior_.isNull() ? qunsetenv(nombre_) : qputenv(nombre_, anterior_); }

private:
    const char* nombre_;
    QByteArray anterior_;
};

/// Looked at before the driver manager is given the folder.
struct RegistroComprobado {
    explicit RegistroComprobado(const QString& carpeta) { ExigirRegistroOdbc(carpeta); }
};

/// The driver manager. It reads its folder from the environment once per loading, so it is unloaded after
/// use.
struct Gestor : RegistroComprobado, Biblioteca {
    explicit Gestor(const QString& carpeta)
        : RegistroComprobado(carpeta), Biblioteca("odbc", 2),
          Carpeta("ODBCSYSINI", QFile::encodeName(carpeta)) {}
    ~Gestor() { Descargar(); }

    VariableTemporal Carpeta;
    VariableTemporal Registro{"ODBCINSTINI", "odbcinst.ini"};

    OSTRANE_FUNCION(SQLAllocHandle);
    OSTRANE_FUNCION(SQLFreeHandle);
    OSTRANE_FUNCION(SQLGetDiagRec);
    OSTRANE_FUNCION(SQLSetEnvAttr);
    OSTRANE_FUNCION(SQLDriverConnect);
    OSTRANE_FUNCION(SQLDisconnect);
    OSTRANE_FUNCION(SQLBindParameter);
    OSTRANE_FUNCION(SQLExecDirect);
    OSTRANE_FUNCION(SQLNumResultCols);
    OSTRANE_FUNCION(SQLColAttribute);
    OSTRANE_FUNCION(SQLFetch);
    OSTRANE_FUNCION(SQLGetData);
};

/// The installer part of the driver manager. It too keeps its folder from its first call until it is
/// unloaded.
struct Instalador : RegistroComprobado, Biblioteca {
    explicit Instalador(const QString& carpeta)
        : RegistroComprobado(carpeta), Biblioteca("odbcinst", 2),
          Carpeta("ODBCSYSINI", QFile::encodeName(carpeta)) {}
    ~Instalador() { Descargar(); }

    VariableTemporal Carpeta;
    VariableTemporal Registro{"ODBCINSTINI", "odbcinst.ini"};

    OSTRANE_FUNCION(SQLInstallDriverEx);
    OSTRANE_FUNCION(SQLRemoveDriver);
};

SQLCHAR* ComoSql(QByteArray& texto) {
    return reinterpret_cast<SQLCHAR*>(texto.data());
}

/// A handle of the environment, the connection or a statement.
class Mango {
public:
    Mango(const Gestor& gestor, SQLSMALLINT tipo, SQLHANDLE padre) : gestor_(gestor), tipo_(tipo) {
        Comprobar(gestor.SQLAllocHandle(tipo, padre, &mango_));
    }
    ~Mango() { gestor_.SQLFreeHandle(tipo_, mango_); }
    Mango(const Mango&) = delete;

    operator SQLHANDLE() const { return mango_; }

    /// Throws what the driver has to say of a call that failed. False when the call found no more data.
    bool Comprobar(SQLRETURN resultado) const {
        if (SQL_SUCCEEDED(resultado) || resultado == SQL_NO_DATA)
            return resultado != SQL_NO_DATA;
        QByteArray estado(SQL_SQLSTATE_SIZE + 1, 0), texto(SQL_MAX_MESSAGE_LENGTH, 0);
        SQLINTEGER codigo = 0;
        gestor_.SQLGetDiagRec(tipo_, mango_, 1, ComoSql(estado), &codigo, ComoSql(texto),
                              SQL_MAX_MESSAGE_LENGTH, nullptr);
        throw Error(Error::Red + codigo, texto.constData());
    }

private:
    const Gestor& gestor_;
    SQLSMALLINT tipo_;
    SQLHANDLE mango_ = SQL_NULL_HANDLE;
};

Columnas LeerColumnas(const Gestor& odbc, const Mango& sentencia) {
    SQLSMALLINT total = 0;
    sentencia.Comprobar(odbc.SQLNumResultCols(sentencia, &total));
    Columnas columnas;
    for (SQLSMALLINT columna = 1; columna <= total; ++columna) {
        char nombre[260] = {};
        sentencia.Comprobar(
            odbc.SQLColAttribute(sentencia, columna, SQL_DESC_NAME, nombre, sizeof nombre, nullptr, nullptr));
        columnas.Anadir({}, nombre);
    }
    return columnas;
}

Valor LeerValor(const Gestor& odbc, const Mango& sentencia, int columna) {
    QByteArray texto;
    char trozo[1024] = {};
    SQLLEN restante = 0;
    while (sentencia.Comprobar(
        odbc.SQLGetData(sentencia, columna, SQL_C_CHAR, trozo, sizeof trozo, &restante))) {
        if (restante == SQL_NULL_DATA)
            return {};
        texto += trozo;
        if (restante != SQL_NO_TOTAL && restante < SQLLEN{sizeof trozo})
            break;
    }
    return QString::fromUtf8(texto);
}

} // namespace

void ExigirRegistroOdbc(const QString& carpeta) {
    for (const char* registro : {"odbcinst.ini", "odbc.ini"}) {
        const QString ruta = ResolverRuta(registro, carpeta);
        // A folder the manager refuses at once, as it refuses a file that it cannot write.
        if (NoEsArchivoNormal(ruta) != "es una carpeta")
            ExigirArchivoNormal(ruta);
    }
}

struct ConexionOdbc::Datos {
    explicit Datos(const QString& carpeta) : Odbc(carpeta) {
        Ambiente.Comprobar(Odbc.SQLSetEnvAttr(Ambiente, SQL_ATTR_ODBC_VERSION,
                                              reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
        Conexion.emplace(Odbc, SQL_HANDLE_DBC, Ambiente);
    }

    Gestor Odbc;
    Mango Ambiente{Odbc, SQL_HANDLE_ENV, SQL_NULL_HANDLE};
    std::optional<Mango> Conexion;
};

ConexionOdbc::ConexionOdbc(const QString& cadena, const OpcionesOdbc& opciones)
    : datos_(std::make_unique<Datos>(opciones.CarpetaDrivers)) {
    const QString anadido =
        QString("PORT=%1;CONN_TIMEOUT=%2;READ_TIMEOUT=%2;WRITE_TIMEOUT=%2;CHARSET=utf8mb4;")
            .arg(opciones.Puerto)
            .arg(opciones.Paciencia.count());
    QByteArray completa = (cadena + anadido).toUtf8();
    const Mango& conexion = *datos_->Conexion;
    conexion.Comprobar(datos_->Odbc.SQLDriverConnect(conexion, nullptr, ComoSql(completa), SQL_NTS, nullptr,
                                                     0, nullptr, SQL_DRIVER_NOPROMPT));
}

ConexionOdbc::~ConexionOdbc() {
    datos_->Odbc.SQLDisconnect(*datos_->Conexion);
}

Filas ConexionOdbc::Consultar(const QString& sql, const QStringList& parametros) {
    const Gestor& odbc = datos_->Odbc;
    const Mango sentencia(odbc, SQL_HANDLE_STMT, *datos_->Conexion);
    QByteArrayList enlazados; // read by the driver when the statement runs
    for (const QString& parametro : parametros) {
        QByteArray& texto = enlazados.emplace_back(parametro.toUtf8());
        sentencia.Comprobar(odbc.SQLBindParameter(sentencia, enlazados.size(), SQL_PARAM_INPUT, SQL_C_CHAR,
                                                  SQL_VARCHAR, texto.size(), 0, texto.data(), 0, nullptr));
    }
    QByteArray orden = sql.toUtf8();
    sentencia.Comprobar(odbc.SQLExecDirect(sentencia, ComoSql(orden), SQL_NTS));

    Filas filas(LeerColumnas(odbc, sentencia));
    while (sentencia.Comprobar(odbc.SQLFetch(sentencia))) {
        Valores valores;
        for (int columna = 1; columna <= filas.Cabecera().Nombres().size(); ++columna)
            valores << LeerValor(odbc, sentencia, columna);
        filas.Anadir(std::move(valores));
    }
    return filas;
}

bool RegistrarDriverOdbc(const QString& carpeta, const QString& nombre, const QString& driver,
                         const QString& configuracion) {
    const Instalador instalador(carpeta);
    // The name, then each attribute, each ended by a NUL, and one more NUL at the end.
    const QByteArray descripcion = nombre.toUtf8() + '\0' + "Driver=" + QFile::encodeName(driver) + '\0' +
                                   "Setup=" + QFile::encodeName(configuracion) + '\0' + '\0';
    char destino[FILENAME_MAX];
    WORD largo = 0;
    DWORD usos = 0;
    return instalador.SQLInstallDriverEx(descripcion.constData(), nullptr, destino, sizeof destino, &largo,
                                         ODBC_INSTALL_COMPLETE, &usos);
}

bool QuitarDriverOdbc(const QString& carpeta, const QString& nombre) {
    const Instalador instalador(carpeta);
    DWORD usos = 0;
    return instalador.SQLRemoveDriver(nombre.toUtf8().constData(), false, &usos);
}

} // namespace ostrane
