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

local function wait_for_diagnostics()
  return vim.wait(10000, function() return #vim.diagnostic.get(buffer) > 0 end, 20)
end
if not wait_for_diagnostics() then
  result.error = "no diagnostics within 10 s"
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

-- The fault typed away: the row named by $LSP_FIX ("line:text"), replaced as
-- an author would, clears the diagnostics.
local fix = os.getenv("LSP_FIX")
if fix then
  local line, text = fix:match("^(%d+):(.*)$")
  vim.api.nvim_buf_set_lines(buffer, tonumber(line), tonumber(line) + 1, false, { text })
  result.cleared = vim.wait(10000, function() return #vim.diagnostic.get(buffer) == 0 end, 20)
end
finish()
