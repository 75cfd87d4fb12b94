"""Makes the page that opens from a file, with no web server: the folder's
index.html with the loader, the program's JavaScript and its WebAssembly
module inside it. A browser fetches no .wasm from a file:// address, so the
module travels in the page, in base64, and reaches the program as
window.pnProgramModule.

The module is carried in many short scripts, not one long one: a browser's
parser may add each part of the file it reads to the text of the element it
is in by copying that text whole, which for one element of the module's
size takes minutes. Each short script also moves the loading bar.

What only a served folder has (the manifests, the icons and the service
worker: the block from "<!-- served:" to "<!-- :served -->") is left out: the
page links to nothing it does not carry.

    make_single_page.py FOLDER PAGE
"""
import base64
import pathlib
import re
import sys

# Base64 characters in one script: 48 KiB of the module.
PIECE = 64 * 1024


def inline(path):
    # A script in the page ends at the first "</script"; inside JavaScript's
    # strings and regular expressions "<\/script" means the same.
    return "<script>" + path.read_text(encoding="utf-8").replace("</script", "<\\/script") + "</script>"


def carried(module):
    """The scripts that carry the module's bytes into window.pnProgramModule."""
    text = base64.b64encode(module).decode("ascii")
    start = ('<script>\n'
             '  // The program\'s module, decoded piece by piece as the page is read.\n'
             '  const pnModule = {\n'
             f'    bytes: new Uint8Array({len(module)}),\n'
             '    length: 0,\n'
             '    add(piece) {\n'
             '      const text = atob(piece);\n'
             '      for (let i = 0; i < text.length; ++i) this.bytes[this.length++] = text.charCodeAt(i);\n'
             '      loading.received(this.length, this.bytes.length);\n'
             '    },\n'
             '  };\n'
             '</script>\n')
    pieces = "".join(f'<script>pnModule.add("{text[i:i + PIECE]}")</script>\n' for i in range(0, len(text), PIECE))
    return start + pieces + '<script>window.pnProgramModule = pnModule.bytes;</script>\n'


def main():
    folder, page = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    html = (folder / "index.html").read_text(encoding="utf-8")
    html, served = re.subn(r"<!-- served:.*?<!-- :served -->\n", "", html, flags=re.DOTALL)
    if served != 1:
        sys.exit("make_single_page.py: index.html has no single block for the served folder")
    module = carried((folder / "pn-prechod.wasm").read_bytes())
    for name in ("qtloader.js", "pn-prechod.js"):
        tag = f'<script src="{name}"></script>'
        if html.count(tag) != 1:
            sys.exit(f"make_single_page.py: index.html has no single {tag}")
        html = html.replace(tag, (module if name == "qtloader.js" else "") + inline(folder / name))
    page.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
