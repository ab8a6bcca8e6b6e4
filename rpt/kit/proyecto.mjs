// What many documents say of a project. `p` is a row with its header and the header's extension.

import { altoSinCortes, campo, firma, opciones } from "./campos.mjs";
import { aNumero, cifra, fecha, hay, rotulado, sistema, texto, unir } from "./formato.mjs";
import { ALTO_FILA, anchoUtil } from "./hoja.mjs";

export const REGLAMENTO = "Reglamento electrotécnico para baja tensión (Real Decreto 842/2002, de 2 de agosto)";

/** Who each of the four copies of a certificate is for. */
export const EJEMPLARES = ["la Administración", "el titular", "la empresa instaladora", "la empresa distribuidora"];

/** Street, number, floor and door of "Cliente", "Representante" or "Emplazamiento". */
export function direccion(p, de) {
    const calle = texto(p[`Direccion${de}`]);
    const piso = texto(p[`Piso${de}`]);
    return unir([calle && unir([p[`Via${de}`], calle], " "), p[`Numero${de}`],
                 /^\d/.test(piso) ? `piso ${piso}` : piso, rotulado("puerta", p[`Puerta${de}`])], ", ");
}

export function instalador(p) {
    return unir([p.NombreTecnico, p.ApellidosTecnico], " ");
}

/** "Madrid, 14/03/2026". */
export function lugarYFecha(p, lugar = p.PoblacionEmplazamiento) {
    return unir([lugar, fecha(p.FechaProyecto)], ", ");
}

export function sobretensiones(p) {
    const tipo = texto(p.campo1);
    if (tipo === "" || tipo === "Permanente")
        return tipo && "Permanentes";
    return `${p.TipoSPD === 2 ? "Permanentes y transitorias" : "Transitorias"} (${tipo})`;
}

/** "40 A / 30 mA", or nothing without a head differential. */
export function diferencialDeCabecera(p) {
    const datos = [cifra(p.IntensidadDifOpcional, "A"), cifra(p.SensibilidadDifOpcional, "mA")];
    return datos.every(hay) ? unir(datos, " / ") : "";
}

/** What is said of one differential, as two short lines. `fila` has its Intensidad, Sensibilidad and TensionDif. */
export function describirDiferencial(fila, sinDiferencial, clase) {
    if (hay(sinDiferencial))
        return ["Sin diferencial", sistema(fila.TensionDif)];
    return [unir([cifra(fila.Intensidad, "A"), cifra(fila.Sensibilidad, "mA")]),
            unir([clase, sistema(fila.TensionDif)])];
}

/** The summary of the differentials, wherever they stand: "Luz: 1 × 40 A / 30 mA · Fuerza: 3 × ...". */
export function diferenciales(p) {
    return unir([1, 2, 3].filter(i => texto(p[`Circuito${i}`])).map(i => {
        const circuito = texto(p[`Circuito${i}`]);
        const cuantos = (aNumero(p[`Numero${i}`]) || 0) + (aNumero(p[`campo${7 + i}`]) || 0);
        const calibre = unir([cifra(p[`Intensidad${i}`], "A"), cifra(p[`Sensibilidad${i}`], "mA")], " / ");
        const nombre = isNaN(aNumero(circuito)) ? circuito : `Circuito ${circuito}`;
        return unir([nombre, unir([cifra(cuantos), calibre], " × ")], ": ");
    }));
}

/** The supply lines bound to these tables, each once. A project without one has none, whatever is bound. */
export function lineasDeEnlace(informe, p, tablas = [2, 3]) {
    const lineas = hay(p.ProyectoDaz) ? [].concat(...tablas.map(tabla => informe.filas(tabla))) : [];
    return lineas.filter((linea, i) => lineas.findIndex(otra => otra.IdDaz === linea.IdDaz) === i);
}

// Cells.

export function campoTramite(p, peso) {
    const es = tipo => p.TipoTramite === tipo;
    return opciones("Tipo de actuación",
                    { Nueva: es(1), Ampliación: es(2), Reforma: es(3), "Cambio de nombre": es(4) }, peso);
}

export function campoDocumentacion(p, peso) {
    return opciones("Documentación técnica",
                    { Proyecto: hay(p.ConProyecto), "Memoria técnica de diseño": hay(p.ConMemoria) }, peso);
}

export function campoEsquema(p, peso) {
    const es = esquema => texto(p.Esquema) === esquema;
    return opciones("Esquema de distribución", { TT: es("TT"), TN: es("TN"), IT: es("IT") }, peso);
}

/** A category is stored as "B" or "E", as its name, or as 1 or 2. */
export function campoCategoria(categoria, peso) {
    const inicial = texto(categoria).toUpperCase()[0];
    return opciones("Categoría", { Básica: ["B", "1"].includes(inicial),
                                   Especialista: ["E", "2"].includes(inicial) }, peso);
}

// Rows, and whole sections.

/** The postal address of "Cliente", "Representante" or "Emplazamiento". */
export function filaDireccion(hoja, p, de, rotulo = "Domicilio") {
    const codigo = p[de === "Cliente" ? "CodigoPostalCliente" : `CP${de}`];
    hoja.fila([campo(rotulo, direccion(p, de), 12), campo("Código postal", codigo, 3),
               campo("Población", p[`Poblacion${de}`], 5), campo("Provincia", p[`Provincia${de}`], 4)]);
}

export function seccionTitular(hoja, p, titulo = "Titular") {
    hoja.seccion(titulo);
    hoja.fila([campo("Nombre o razón social", p.NombreCliente, 12), campo("NIF", p.DniCliente, 3),
               campo("Correo electrónico", p.EmailCliente, 5), campo("Teléfono", p.TelefonoCliente, 4)]);
    filaDireccion(hoja, p, "Cliente");
}

export function seccionEmplazamiento(hoja, p, titulo = "Emplazamiento y uso") {
    hoja.seccion(titulo);
    filaDireccion(hoja, p, "Emplazamiento", "Dirección");
    hoja.fila([campo("Uso", p.UsoDestino, 9), campo("Superficie", cifra(p.Superficie, "m²"), 3),
               campoTramite(p, 12)]);
}

/** Only the table `Empresa` has the tax number, and it may by now hold another company than the project's. */
function nifDeLaEmpresa(p) {
    const igual = (guardado, actual) => texto(guardado) !== "" && texto(guardado) === texto(actual);
    return "Nif" in p && (igual(p.NombreEmpresa, p.Nombre) || igual(p.ReicEmpresa, p.Reic)) ? p.Nif : "";
}

/** The company and the installer who signs. */
export function seccionInstaladora(hoja, p, titulo = "Empresa instaladora") {
    const domicilio = unir([p.DireccionEmpresa, unir([p.CodigoPostalEmpresa, p.PoblacionEmpresa], " ")], ", ");
    hoja.seccion(titulo);
    hoja.fila([campo("Nombre o razón social", p.NombreEmpresa, 12), campo("NIF", nifDeLaEmpresa(p), 3),
               campo("N.º de registro", p.ReicEmpresa, 5), campo("Teléfono", p.TelefonoEmpresa, 4)]);
    hoja.fila([campo("Domicilio", domicilio, 15), campo("Correo electrónico", p.EmailEmpresa, 9)]);
    hoja.fila([campo("Instalador", instalador(p), 12), campo("NIF", p.DniTecnico, 3),
               campo("N.º de carné", p.CarnetTecnico, 3),
               campoCategoria(texto(p.CategoriaTecnico) || p.CategoriaEmpresa, 6)]);
}

/** The signatures that close a certificate, down to the foot of the page or to `alto`. */
export function firmasDelInstalador(hoja, p, alto = 40) {
    hoja.espacio();
    hoja.fila([firma("Lugar, fecha y firma del instalador", lugarYFecha(p), instalador(p), 10),
               firma("Sello de la empresa instaladora", "", "", 7),
               firma("Diligencia de la Administración", "", "", 7)],
              Math.min(alto, hoja.libre));
}

/** The two rows of a drawing's title block. */
function filasDelCajetin(p) {
    return [[campo("Titular", p.NombreCliente, 9),
             campo("Emplazamiento", unir([direccion(p, "Emplazamiento"), p.PoblacionEmplazamiento]), 10),
             campo("Uso", p.UsoDestino, 5)],
            [campo("Empresa instaladora", unir([p.NombreEmpresa, rotulado("n.º", p.ReicEmpresa)]), 9),
             campo("Instalador", unir([instalador(p), rotulado("carné", p.CarnetTecnico)]), 10),
             campo("Firma", "", 5)]];
}

/** How tall the title block of a drawing is: two rows, each as tall as its names need to be printed whole. */
export function altoCajetin(lienzo, p) {
    return filasDelCajetin(p).reduce((alto, fila) => alto + altoSinCortes(lienzo, fila, anchoUtil(lienzo), ALTO_FILA),
                                     0);
}

/** The title block of a drawing, at the foot of the page. */
export function cajetin(hoja, p) {
    hoja.y = hoja.fondo - altoCajetin(hoja.lienzo, p);
    for (const fila of filasDelCajetin(p))
        hoja.fila(fila, altoSinCortes(hoja.lienzo, fila, hoja.ancho, ALTO_FILA));
}
