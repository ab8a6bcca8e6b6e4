// What a template gets with: import { ... } from "kit";

export * from "./campos.mjs";
export * from "./enlace.mjs";
export * from "./estilo.mjs";
export * from "./formato.mjs";
export * from "./hoja.mjs";
export * from "./proyecto.mjs";
export * from "./simbolos.mjs";
export * from "./tabla.mjs";
