/*
 * Gathers the Poppler, qpdf and NSS parts behind one Motor without state of its own, and exports
 * it through a function with C linkage, under a name that can be looked up unmangled.
 */
#include "platform/pdf/modulo/Modulo.h"

namespace ostrane::motor_pdf {
namespace {

class MotorModulo : public Motor {
public:
    std::unique_ptr<Documento> AbrirDocumento(const QString& ruta) override {
        return AbrirDocumentoPoppler(ruta);
    }
    std::unique_ptr<Union> CrearUnion() override { return CrearUnionQpdf(); }
    std::unique_ptr<Almacen> AbrirAlmacen() override { return AbrirAlmacenNss(); }
    bool VerificarFirma(const QString& ruta, const QString& numSerie) override {
        return VerificarFirmaPoppler(ruta, numSerie);
    }
};

} // namespace
} // namespace ostrane::motor_pdf

extern "C" OSTRANE_ENTRADA ostrane::EntradaModulo ostrane_motor_pdf() {
    // Made on the first call; later calls hand out the same one.
    static ostrane::motor_pdf::MotorModulo motor;
    return {ostrane::motor_pdf::VersionContrato, static_cast<ostrane::motor_pdf::Motor*>(&motor)};
}
