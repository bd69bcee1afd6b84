-- Neovim's own LSP client (0.7: start_client and buf_attach_client) on one
-- description, headless: what the editor received is written as JSON to
-- the file named by $LSP_OUT. Run by lsp_editors_test.py:
--   nvim --headless --clean -n "+edit ++enc=cp1252 ++ff=dos FILE" "+luafile THIS"
local scenario, out = os.getenv("SCENARIO"), os.getenv("LSP_OUT")
local result = {}
local function finish()
  local f = io.open(out, "w")
  f:write(vim.fn.json_encode(result))
  f:close()
  vim.cmd("qall!")
end

-- Counts the server's publications, so that a clean file's empty one is seen too.
local published = 0
local show = vim.lsp.handlers["textDocument/publishDiagnostics"]
vim.lsp.handlers["textDocument/publishDiagnostics"] = function(err, params, ctx, config)
  published = published + 1
  return show(err, params, ctx, config)
end

local client = vim.lsp.start_client({
  cmd = { scenario, "lsp" },
  name = "scenario",
  root_dir = vim.fn.expand("%:p:h"),
})
if not client then
  result.error = "the client did not start"
  finish()
end
local buffer = vim.api.nvim_get_current_buf()
vim.lsp.buf_attach_client(buffer, client)

-- Both files of the pair are published on every change.
if not vim.wait(10000, function() return published >= 2 end, 20) then
  result.error = "no diagnostics published within 10 s"
  finish()
end
result.diagnostics = {}
for _, d in ipairs(vim.diagnostic.get(buffer)) do
  table.insert(result.diagnostics, {
    lnum = d.lnum, col = d.col, end_col = d.end_col, severity = d.severity,
    code = d.user_data and d.user_data.lsp and d.user_data.lsp.code or vim.NIL,
    message = d.message,
  })
end
result.encoding = vim.lsp.get_client_by_id(client).offset_encoding

-- The hover over the row and character named by $LSP_HOVER ("line:character").
local hover = os.getenv("LSP_HOVER")
if hover then
  local line, character = hover:match("^(%d+):(%d+)$")
  local params = {
    textDocument = vim.lsp.util.make_text_document_params(buffer),
    position = { line = tonumber(line), character = tonumber(character) },
  }
  local replies = vim.lsp.buf_request_sync(buffer, "textDocument/hover", params, 10000)
  for _, reply in pairs(replies or {}) do
    if reply.result then result.hover = reply.result.contents.value end
  end
end

-- The buffer formatted, as :lua vim.lsp.buf.formatting_sync() does, when
-- $LSP_FORMAT is set; its lines are written back.
if os.getenv("LSP_FORMAT") then
  vim.lsp.buf.formatting_sync(nil, 10000)
  result.formatted = vim.api.nvim_buf_get_lines(buffer, 0, -1, false)
end

-- The fault typed away: the row named by $LSP_FIX ("line:text"), replaced as
-- an author would, clears the diagnostics.
local fix = os.getenv("LSP_FIX")
if fix then
  local line, text = fix:match("^(%d+):(.*)$")
  vim.api.nvim_buf_set_lines(buffer, tonumber(line), tonumber(line) + 1, false, { text })
  result.cleared = vim.wait(10000, function() return #vim.diagnostic.get(buffer) == 0 end, 20)
end
finish()
