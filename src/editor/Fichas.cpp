/*
 * Copies records of the registers, field by field, into a project's header. The caller passes
 * records already loaded, and nothing is merged: a blank field in the record blanks the one in the
 * header.
 */
#include "editor/Fichas.h"

#include "platform/os/Regional.h"

namespace ostrane {

void CopiarEmpresa(const Empresa& empresa, DatosCabecera& cabecera) {
    cabecera.NombreEmpresa = empresa.Nombre;
    cabecera.ReicEmpresa = empresa.Reic;
    cabecera.DireccionEmpresa = empresa.Direccion;
    cabecera.PoblacionEmpresa = empresa.Poblacion;
    cabecera.CodigoPostalEmpresa = empresa.CodigoPostal;
    cabecera.ProvinciaEmpresa = empresa.Provincia;
    cabecera.TelefonoEmpresa = empresa.Telefono;
    cabecera.FaxEmpresa = empresa.Fax;
    cabecera.EmailEmpresa = empresa.Email;
    cabecera.CertificadoEmpresaRuta = empresa.Certificado;
}

void CopiarTecnico(int idTecnico, const Tecnico& tecnico, DatosCabecera& cabecera) {
    cabecera.IdTecnicoFirmante = AEntero16(idTecnico);
    cabecera.NombreTecnico = tecnico.Nombre;
    cabecera.ApellidosTecnico = tecnico.Apellidos;
    cabecera.DniTecnico = tecnico.Dni;
    cabecera.CarnetTecnico = tecnico.Carnet;
    cabecera.CategoriaTecnico = tecnico.Categoria;
    // The company's category comes from the technician, not from the company's record:
    // CopiarEmpresa leaves this field alone, so it changes when another technician is copied.
    cabecera.CategoriaEmpresa = tecnico.Categoria;
}

// This is the owner's own address. The place of the installation has its own fields, ending in
// Emplazamiento, which stay as they are.
void CopiarCliente(int idCliente, const Cliente& cliente, DatosCabecera& cabecera) {
    cabecera.IdCliente = AEntero16(idCliente);
    cabecera.NombreCliente = cliente.Titular;
    cabecera.DniCliente = cliente.Dni;
    cabecera.ViaCliente = cliente.Via;
    cabecera.DireccionCliente = cliente.Direccion;
    cabecera.NumeroCliente = cliente.Numero;
    cabecera.PisoCliente = cliente.Piso;
    cabecera.PuertaCliente = cliente.Puerta;
    cabecera.PoblacionCliente = cliente.Poblacion;
    cabecera.CodigoPostalCliente = cliente.CodigoPostal;
    cabecera.ProvinciaCliente = cliente.Provincia;
    cabecera.TelefonoCliente = cliente.Telefono;
    cabecera.FaxCliente = cliente.Fax;
    cabecera.EmailCliente = cliente.Email;
}

} // namespace ostrane
