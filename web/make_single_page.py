"""Makes the page that opens from a file, with no web server: the folder's
index.html with the loader, the program's JavaScript and its WebAssembly
module inside it. A browser fetches no .wasm from a file:// address, so the
module travels in the page, in base64, and reaches the program as its
wasmBinary. What only a served folder has (the manifests, the icons and the
service worker: the block from "<!-- served:" to "<!-- :served -->") is left
out: the page links to nothing it does not carry.

    make_single_page.py FOLDER PAGE
"""
import base64
import pathlib
import re
import sys


def inline(path):
    # A script in the page ends at the first "</script"; inside JavaScript's
    # strings and regular expressions "<\/script" means the same.
    return "<script>" + path.read_text(encoding="utf-8").replace("</script", "<\\/script") + "</script>"


def main():
    folder, page = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    html = (folder / "index.html").read_text(encoding="utf-8")
    html, served = re.subn(r"<!-- served:.*?<!-- :served -->\n", "", html, flags=re.DOTALL)
    if served != 1:
        sys.exit("make_single_page.py: index.html has no single block for the served folder")
    module = base64.b64encode((folder / "pn-prechod.wasm").read_bytes()).decode("ascii")
    carried = ('<script>window.pnProgramModule = (() => {\n'
               f'  const text = atob("{module}");\n'
               '  const bytes = new Uint8Array(text.length);\n'
               '  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);\n'
               '  return bytes;\n'
               '})();</script>')
    for name in ("qtloader.js", "pn-prechod.js"):
        tag = f'<script src="{name}"></script>'
        if html.count(tag) != 1:
            sys.exit(f"make_single_page.py: index.html has no single {tag}")
        html = html.replace(tag, (carried + "\n" if name == "qtloader.js" else "") + inline(folder / name))
    page.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
