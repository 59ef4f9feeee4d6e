// Another build of a built site, made from its files in a moment: one import of the program's
// module renamed, in the module and in the program's script that hands it over, and the files
// named anew (scripts/web-site-names.sh). Its script does not fit the first build's module, nor
// its module the first build's script: either pairing fails to link, as two real builds do.
import {execFileSync} from 'node:child_process';
import {cp, mkdtemp, readdir, readFile, writeFile} from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';

const NAMES_SCRIPT = new URL('../../scripts/web-site-names.sh', import.meta.url).pathname;
// The import renamed: a function of the program's own, which Emscripten hands over under a short
// name of its choosing, found in the script.
const RENAMED = 'BattlesListen';
const IMPORT_SECTION = 2;
const FUNCTION_IMPORT = 0;

// The bytes of a WebAssembly module's section `id`, as [start, end).
function section(module, id) {
  let at = 8;
  while (at < module.length) {
    const sectionId = module[at++];
    let size = 0;
    for (let shift = 0, byte = 0x80; byte & 0x80; shift += 7) {
      byte = module[at++];
      size |= (byte & 0x7f) << shift;
    }
    if (sectionId === id) return [at, at + size];
    at += size;
  }
  throw new Error(`no section ${id} in the module`);
}

// A name as the module writes it: its length, then its bytes.
const written = (name) => Buffer.concat([Buffer.from([name.length]), Buffer.from(name)]);

// Writes the other build of the site in `site` into a new scratch folder; resolves to its path.
export async function nextBuild(site) {
  const next = await mkdtemp(path.join(os.tmpdir(), 'next-build-'));
  await cp(site, next, {recursive: true});
  const files = await readdir(next);
  const script = path.join(next, files.find((file) => /^Project1\b.*\.js$/.test(file)));
  const wasm = path.join(next, files.find((file) => file.endsWith('.wasm')));
  const text = await readFile(script, 'utf8');
  // The module the script hands its imports over as, and the short name of the one renamed.
  const imports = text.match(/var info=\{"(\w+)":\w+\}/)[1];
  const name = text.match(new RegExp(`"(\\w+)":${RENAMED}\\b`))[1];
  // Another name of the same length, which none of the script's imports has (Emscripten names
  // them as identifiers, never with a digit first).
  const renamed = [...'0123456789'].map((digit) => digit.repeat(name.length))
                      .find((candidate) => !text.includes(`"${candidate}":`));
  const module = await readFile(wasm);
  const [start, end] = section(module, IMPORT_SECTION);
  const entry = Buffer.concat([written(imports), written(name), Buffer.from([FUNCTION_IMPORT])]);
  const at = module.subarray(start, end).indexOf(entry);
  if (at < 0) throw new Error(`no import ${imports}.${name} in ${wasm}`);
  Buffer.from(renamed).copy(module, start + at + written(imports).length + 1);
  await writeFile(wasm, module);
  await writeFile(script, text.replace(`"${name}":${RENAMED}`, `"${renamed}":${RENAMED}`));
  execFileSync(NAMES_SCRIPT, [next]);
  return next;
}
